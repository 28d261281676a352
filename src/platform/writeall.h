// Writing straight to a file descriptor, past the output stream: what the
// signal handlers and the screen copy write with.
#pragma once

#include <string_view>

namespace guts {

// Writes all of s to fd, again after an interrupted or partial write; stops
// at the first error. Async-signal-safe.
void writeall(int fd, std::string_view s);

}  // namespace guts
