#include "terminal/anscolor.h"

#include <iostream>

namespace guts {

std::string cursorto(std::int16_t x, std::int16_t y) {
  if (x < 1 || x > 80 || y < 1 || y > 60) return {};
  // CUP takes the row first.
  return std::string(1, escape) + '[' + std::to_string(y) + ';' + std::to_string(x) + 'H';
}

void locate(std::int16_t x, std::int16_t y) {
  std::cout << cursorto(x, y);
}

}  // namespace guts
