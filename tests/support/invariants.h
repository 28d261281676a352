// What must hold after every round of a game, whatever the user typed: the
// soak test and the fuzz target both watch their games through these checks.
// Each check returns the faults it found, one readable line each, and no
// line at all when everything holds, so that either caller can report them
// its own way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"

namespace guts::testing {

using faults = std::vector<std::string>;

class invariants {
 public:
  // Takes the money and the pot as the game is about to start from them.
  void begin();

  // After a round is settled and its results shown, given everything the
  // game wrote since the last check: no card dealt twice, every hand of 5 or
  // 6 cards, the cards left as they were by analysis, every escape one the
  // game writes and every cursor move within 80x25, the winner holding the
  // best hand among the seats still in, the money and the pot moved as the
  // round says (stopping at the ends of their ranges), and their total kept
  // for as long as nothing has stopped at an end.
  faults afterround(std::string_view output);

  // At any other moment, for instance when the input ended in the middle of
  // a round: the deck and the hands, the output, and the total.
  faults anytime(std::string_view output) const;

  std::int64_t rounds = 0;
  // Rounds in which some seat's money, or the pot, stopped at an end of its
  // range. Once one has, the total of money and pot is no longer kept.
  std::int64_t moneysaturated = 0;
  std::int64_t potsaturated = 0;

 private:
  std::array<std::int32_t, players + 1> money_{};
  std::uint32_t pot_ = 0;
  std::int64_t total_ = 0;
};

// The sum of all money and the pot, wide enough never to wrap: the starting
// money of every player (rules.h) and whatever pot a test set, for as
// long as no count has reached the end of its range.
std::int64_t total();

// Whether that seat may win: it is still in and no seat still in beats it,
// judged from fresh analyses of copies of the hands. Seat 0, no winner, may
// win only when no seat is in.
bool maywin(std::int16_t seat);

}  // namespace guts::testing
