/*
 * Refills a reader's buffer once its bytes are used up, and supplies standard input as a source. A
 * source returning 0 sets ended_, which holds until use() installs a source again. The idle limit
 * and its outcome are kept here.
 */
#include "platform/reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace guts {
namespace {

std::int32_t idlewait = -1;
bool idleended = false;

}  // namespace

void idleafter(std::int32_t milliseconds) {
  idlewait = milliseconds;
}

std::int32_t idlelimit() {
  return idlewait;
}

bool idled() {
  return idleended;
}

void noteidle() {
  idleended = true;
}

bool reader::fill() {
  if (ended_) return false;
  next_ = 0;
  length_ = source_(buffer_.data(), buffer_.size());
  ended_ = length_ == 0;
  return !ended_;
}

reader::source reader::use(source s) {
  const source old = source_;
  source_ = s;
  next_ = length_ = 0;
  ended_ = false;
  return old;
}

std::size_t fromstandardin(char* into, std::size_t room) {
  for (;;) {
    if (idlewait >= 0) {
      pollfd p{STDIN_FILENO, POLLIN, 0};
      const int ready = poll(&p, 1, idlewait);
      if (ready == 0) {
        noteidle();
        return 0;
      }
      if (ready < 0 && errno == EINTR) continue;
    }
    const ssize_t n = read(STDIN_FILENO, into, room);
    if (n >= 0) return static_cast<std::size_t>(n);
    // Returning 0 here would end the input for good, so an empty non-blocking input sleeps until
    // something comes and is read again.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd p{STDIN_FILENO, POLLIN, 0};
      poll(&p, 1, -1);
    } else if (errno != EINTR) {
      return 0;
    }
  }
}

}  // namespace guts
