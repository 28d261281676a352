// Writing straight to a file descriptor: what the game's output, the signal
// handlers and the screen copy write with.
#pragma once

#include <string_view>

namespace guts {

// Writes all of s to fd, again after an interrupted or partial write, and
// after waiting for room when fd does not block and is full; false, with
// errno set, at the first error. Async-signal-safe.
bool writeall(int fd, std::string_view s);

}  // namespace guts
