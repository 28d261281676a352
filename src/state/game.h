// The state of the game, shared by every part of it for the whole run: every
// global of the game but the deck and the random sequence, which stay with
// the cards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards/hand.h"
#include "cards/wilds.h"

namespace guts {

// The seats in play; every loop over the seats runs from 1 to players.
inline constexpr std::int16_t players = 5;
// The length of a list by seat number, whose element 0 stands unused.
inline constexpr std::size_t byseat = players + 1;

// The seats, by seat number: 1 is the user, 2 to 5 the computer players;
// elements 0 and 6 to 9 exist but are never used.
extern std::array<hand, 10> player;
// The money in the pot; it carries over from round to round.
extern std::uint32_t pot;
// The wild-card rule handed, as a copy, to every analysis.
extern wilds wild;
// The user's name as typed: at most 19 characters and a terminating NUL.
extern std::array<char, 20> tempname;
// The seat numbers at the showdown, best hand first, at positions 1 to
// players; element 0 is never used. Only arrangehands writes it.
extern std::array<std::int16_t, byseat> order;

// Puts every card back into the deck and empties the cards of every seat;
// names, money and the rest of each seat stay.
void clearall();

}  // namespace guts
