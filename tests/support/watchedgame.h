// A whole game fed its input through the pause seam, its output captured and
// checked after every round: what the soak test and the fuzz target play.
#pragma once

#include <ctime>
#include <string>

#include "support/capture.h"
#include "support/invariants.h"

namespace guts::testing {

class watchedgame {
 public:
  explicit watchedgame(std::string input) : io(std::move(input)) { check.begin(); }
  // The faults of the round just settled, judged from what it wrote.
  faults afterround() { return check.afterround(io.take()); }

  capture io;
  invariants check;
};

// The clock of a watched game: at this second no random number is thrown
// away at the start.
inline std::time_t firstsecond() {
  return 0;
}

}  // namespace guts::testing
