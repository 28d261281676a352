#include "platform/writeall.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace guts {

bool writeall(int fd, std::string_view s) {
  while (!s.empty()) {
    const ssize_t w = write(fd, s.data(), s.size());
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A reader slower than the game: wait until it has taken some.
      pollfd p{fd, POLLOUT, 0};
      while (poll(&p, 1, -1) < 0 && errno == EINTR) {
      }
      continue;
    }
    if (w == 0) errno = EIO;
    if (w <= 0) return false;
    s.remove_prefix(static_cast<std::size_t>(w));
  }
  return true;
}

}  // namespace guts
