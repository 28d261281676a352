#include "platform/pause.h"

#include <cerrno>
#include <ctime>
#include <iostream>

#include "platform/tty.h"

namespace guts {
namespace {

sleeper current = sleepseconds;

}  // namespace

void sleepseconds(std::int16_t seconds) {
  if (seconds <= 0) return;
  // A resize or a continue after Ctrl-Z wakes the sleep: the screen is
  // redrawn and the sleep goes on for the time that is left.
  tty::catchup();
  timespec left{seconds, 0};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) tty::catchup();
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
