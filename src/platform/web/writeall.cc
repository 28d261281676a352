#include "platform/writeall.h"

#include <unistd.h>

#include "platform/web/page.h"

// In the page, standard output is the emulator, which takes every byte; the
// page has no other file to write to.
namespace guts {

bool writeall(int fd, std::string_view s) {
  if (fd == STDOUT_FILENO) page::show(s);
  return true;
}

}  // namespace guts
