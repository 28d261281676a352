// Preloaded into the game by the pipe tests: every write to standard output
// takes at most a few bytes, as a slow reader on the far side of a socket or
// a terminal may take them, so that the game sees short writes all the time.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t most = 64;

using writing = ssize_t (*)(int, const void*, std::size_t);

writing next() {
  static const writing found = reinterpret_cast<writing>(dlsym(RTLD_NEXT, "write"));
  return found;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, std::size_t count) {
  return next()(fd, bytes, fd == STDOUT_FILENO ? std::min(count, most) : count);
}
