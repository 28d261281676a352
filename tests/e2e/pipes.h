// The real game with standard input and output as a pipe or a file, as in
// `printf ... | guts | head -c 100`: its input written while its output is
// read, so that neither side waits on the other, the reader able to close
// early, and every run bounded by a deadline after which the game is killed.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/game.h"

namespace guts::e2e {

// Where the game reads from: a pipe, or a file it can seek in.
enum class feed { pipe, file };

struct pipesetup {
  feed in = feed::pipe;
  // The input written again and again until the game stops reading, as
  // `yes` does; through a pipe only.
  bool endless = false;
  // The reader closes its end after this many bytes, as `head -c` does.
  std::size_t readfirst = std::string::npos;
  // SIGPIPE ignored in the game, as under a shell's `trap '' PIPE`;
  // otherwise the default, which ends it.
  bool ignorepipe = false;
  // The game's end of its output pipe does not block, as another program
  // may have set it; and the reader takes its bytes slowly from a pipe that
  // holds only 4 KiB: nothing for half a second, then a few hundred bytes a
  // millisecond apart.
  bool nonblocking = false;
  bool slowly = false;
  // The game's standard input does not block, as another program may have
  // set it, and each line of the input is written only a fifth of a second
  // after its question is out: the game's reads find nothing yet.
  bool nonblockinginput = false;
  // Every write of the game to its standard output takes at most 64 bytes
  // (a library preloaded into it cuts them short).
  bool shortwrites = false;
  // The sanitizers' leak check at the game's end, which makes megabytes of
  // memory of its own: off where the game's own peak is weighed.
  bool leakcheck = true;
  const char* time = pinnedtime;
  // The game's options, and settings NAME=value put over the faked clock's.
  std::vector<std::string> options;
  std::vector<std::string> environment;
  std::chrono::milliseconds deadline{60000};
};

struct piped {
  std::string output;  // what the game wrote, up to the reader's close
  // The exit status, or 128 + the signal that ended the game; -1 when the
  // deadline had it killed.
  int status = -1;
  // The game's peak resident set in kilobytes, as last seen while it ran:
  // its own memory since its exec, not the test's image it was forked from,
  // which the rusage of wait4 would count too.
  long peakkb = 0;
  // The processor time the game used while it could only wait, and how long
  // that was, both in milliseconds: read slowly, while the reader took
  // nothing at first; with a non-blocking input, while its answers were
  // held back.
  long waitcpu = 0;
  long waitwall = 0;
};

piped runthroughpipes(std::string_view input, const pipesetup& setup = {});

// The bytes a whole game wrote through pipes, its clock read carefully so
// that the deal is the pinned one; a status other than 0 fails the test.
std::string throughpipes(const std::string& input);

}  // namespace guts::e2e
