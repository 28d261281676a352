#include "platform/writeall.h"

#include <unistd.h>

#include <cerrno>

namespace guts {

void writeall(int fd, std::string_view s) {
  while (!s.empty()) {
    const ssize_t w = write(fd, s.data(), s.size());
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    s.remove_prefix(static_cast<std::size_t>(w));
  }
}

}  // namespace guts
