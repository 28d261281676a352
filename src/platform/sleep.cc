#include <cerrno>
#include <ctime>

#include "platform/pause.h"
#include "platform/tty.h"

// The real sleep on a Unix system: in the kernel, carrying on after a signal.
namespace guts {

void sleepseconds(std::int16_t seconds) {
  if (seconds <= 0) return;
  // A resize or a continue after Ctrl-Z wakes the sleep: the screen is
  // redrawn and the sleep goes on for the time that is left.
  tty::catchup();
  timespec left{seconds, 0};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) tty::catchup();
}

}  // namespace guts
