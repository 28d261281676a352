#include "terminal/anscolor.h"

#include <iostream>

namespace guts {

void locate(std::int16_t x, std::int16_t y) {
  if (x < 1 || x > 80 || y < 1 || y > 60) return;
  // CUP takes the row first.
  std::cout << escape << '[' << y << ';' << x << 'H';
}

}  // namespace guts
