/*
 * Defines the globals the game shares, and empties deck and seats together so they agree.
 */
#include "state/game.h"

#include "cards/deck.h"

namespace guts {

std::array<hand, 10> player;
std::uint32_t pot = 0;
wilds wild;
std::array<char, 20> tempname{};
std::array<std::int16_t, byseat> order{};

void clearall() {
  newdeck();
  for (std::int16_t s = 1; s <= players; ++s) player[s].clear();
}

}  // namespace guts
