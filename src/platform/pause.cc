#include "platform/pause.h"

#include <cerrno>
#include <ctime>
#include <iostream>

namespace guts {
namespace {

sleeper current = sleepseconds;

}  // namespace

void sleepseconds(std::int16_t seconds) {
  if (seconds <= 0) return;
  timespec left{seconds, 0};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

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
