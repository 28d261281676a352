// The state of the game, shared by every part of it for the whole run.
#pragma once

#include <array>
#include <cstdint>

#include "cards/hand.h"
#include "cards/wilds.h"

namespace guts {

// The seats, by seat number: 1 is the user, 2 to 5 the computer players.
// Elements 0 and 6 to 9 exist but are never used.
extern std::array<hand, 10> player;
// The seats in play; every loop over the seats runs from 1 to players.
inline constexpr std::int16_t players = 5;
// The money in the pot; it carries over from round to round.
extern std::uint32_t pot;
// The wild-card rule handed, as a copy, to every analysis.
extern wilds wild;
// The user's name as typed: at most 19 characters and a terminating NUL.
extern std::array<char, 20> tempname;

}  // namespace guts
