#include "platform/sleep.h"

#include <cerrno>

#include "platform/console.h"
#include "platform/tty.h"

namespace guts {

std::timespec sleeprequest(milliseconds length) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(length);
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(length - seconds);
  return {static_cast<std::time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
}

void sleepfor(milliseconds length) {
  if (length.count() <= 0) return;
  // At a terminal whose keys the game reads, the pause watches them.
  length = watchkeys(length);
  if (length.count() <= 0) return;
  // At a terminal a resize or a continue after Ctrl-Z wakes the sleep: the
  // screen is redrawn and the sleep goes on for the time that is left.
  if (tty::nap(length)) return;
  std::timespec left = sleeprequest(length);
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace guts
