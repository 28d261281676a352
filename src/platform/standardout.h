// Standard output as the game's output reaches it, and what became of the
// writes. A write that fails for good, as to a full disk, ends the game,
// which says so on standard error and exits with a failure, as the GNU tools
// do; a reader that has gone (EPIPE) ends it quietly, as nobody is left to
// tell.
#pragma once

#include <string_view>

namespace guts {

// The exit status of a game whose output could not be written.
inline constexpr int writestatus = 1;

// Writes the bytes to standard output: false once that failed.
bool tostandardout(std::string_view bytes);

// Notes that a write of the game's output failed with that error number;
// false, as the write.
bool writefailed(int error);

// The game's output goes to standard output from now on.
void openoutput();

// Flushes the output. The status to exit with: the one given, or writestatus
// once a write has failed other than for a reader gone, said in one line on
// standard error.
int closeoutput(int status);

// Writes a message to standard error, past the game's output.
void tostandarderror(std::string_view text);

}  // namespace guts
