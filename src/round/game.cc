/*
 * Defines the state the parts share; the pot starts empty.
 */
#include "round/game.h"

namespace guts {

std::array<hand, 10> player;
std::uint32_t pot = 0;
wilds wild;
std::array<char, 20> tempname{};

}  // namespace guts
