/*
 * Passes the game's buffered output to its descriptor and remembers the first write error, which
 * settles the exit status when the output is closed.
 */
#include "platform/standardout.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/writeall.h"
#include "terminal/output.h"

namespace guts {
namespace {

int failure = 0;  // the error of the first write that failed

}  // namespace

bool writefailed(int error) {
  if (failure == 0) failure = error;
  return false;
}

bool tostandardout(std::string_view bytes) {
  return writeall(STDOUT_FILENO, bytes) || writefailed(errno);
}

void openoutput() {
  gameout.use({tostandardout});
}

void tostandarderror(std::string_view text) {
  writeall(STDERR_FILENO, text);
}

int closeoutput(int status) {
  // Flushed before the test, since the last bytes waiting may be the very ones whose write fails.
  gameout.flush();
  if (failure == 0 || failure == EPIPE) return status;
  tostandarderror(std::string("guts: write error: ") + std::strerror(failure) + "\n");
  return writestatus;
}

}  // namespace guts
