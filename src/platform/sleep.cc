#include <cerrno>
#include <ctime>

#include "platform/pause.h"

// The real sleep on a Unix system: in the kernel, carrying on after a signal.
namespace guts {

void sleepseconds(std::int16_t seconds) {
  if (seconds <= 0) return;
  timespec left{seconds, 0};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace guts
