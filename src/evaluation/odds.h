// The odds at "Another card": how often staying in wins the pot, and what
// staying in is worth against folding, judged from what the user can see
// and nothing else. The other seats' cards are unknown, so they are dealt
// at random from the cards the user cannot see, again and again, and each
// deal counts as often as the computer players' own rules would have made
// the choices the user saw them make.
#pragma once

#include <array>
#include <cstdint>

#include "cards/cardgroup.h"
#include "cards/wilds.h"
#include "state/game.h"

namespace guts {

// Everything the estimate may know: the user's five cards, the wild-card
// rule, the pot, and which computer seats stayed in and which folded.
struct sight {
  cardgroup cards;
  wilds wild;
  std::uint32_t pot = 0;
  // stayed[s] for the computer seats 2 to players: took a sixth card.
  std::array<bool, byseat> stayed{};
};

struct odds {
  double chance = 0;         // the share of the samples that the user wins
  std::int16_t percent = 0;  // chance as a whole percentage, 0 to 100
  // (2 chance - 1) x pot: what staying in wins or loses on average, in whole
  // dollars; folding costs nothing more.
  std::int64_t worth = 0;
  std::int32_t samples = 0;  // the deals of the hidden hands that counted
};

// Enough samples for a 95 % margin of one percentage point at even odds.
inline constexpr std::int32_t oddssamples = 10'000;

// The estimate from that many samples, deals of the hidden hands drawn from
// a generator of its own started at seed: the same sight always gets the
// same answer, and the game's own random sequence is never touched.
// However unlikely the choices seen, the tries are bounded: a sight that few
// deals or none agree with ends with the samples found (samples 0: chance,
// percent and worth 0).
odds estimate(const sight& seen, std::int32_t samples = oddssamples, std::uint64_t seed = 1);

// The odds of a sight as this edition weighs them, the estimate's own: in
// place (weigh.cc), or in the web edition in the page's worker, so that the
// page goes on meanwhile (web/weigh.cc).
odds weigh(const sight& seen);

}  // namespace guts
