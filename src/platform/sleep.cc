#include <cerrno>
#include <ctime>

#include "platform/pause.h"
#include "platform/tty.h"

// The real sleep on a Unix system: in the kernel, carrying on after a signal.
namespace guts {

void sleepfor(milliseconds length) {
  if (length.count() <= 0) return;
  // A resize or a continue after Ctrl-Z wakes the sleep: the screen is
  // redrawn and the sleep goes on for the time that is left.
  tty::catchup();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(length);
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(length - seconds);
  timespec left{static_cast<std::time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) tty::catchup();
}

}  // namespace guts
