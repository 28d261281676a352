#include "platform/pause.h"

#include <iostream>

namespace guts {
namespace {

sleeper current = sleepseconds;

}  // namespace

sleeper setsleeper(sleeper s) {
  sleeper old = current;
  current = s ? s : sleepseconds;
  return old;
}

void pause(std::int16_t seconds) {
  std::cout.flush();
  current(seconds);
}

}  // namespace guts
