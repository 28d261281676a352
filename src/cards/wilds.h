// The wild-card rule of a game: the cards that are wild in every hand, and
// whether the lowest card or cards of each hand are wild as well.
#pragma once

#include <cstdint>

#include "cards/cardgroup.h"

namespace guts {

class wilds : public cardgroup {
 public:
  std::int16_t low = 0;

  void loweston() { low = 1; }
  void lowestoff() { low = 0; }
  std::int16_t lowest() const { return low; }
};

}  // namespace guts
