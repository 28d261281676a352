// The deck as one dealt flag per card, and random dealing from it.
#pragma once

#include <array>
#include <cstdint>

namespace guts {

// deck[value][suit] is 1 once that card is dealt, 0 while it is in the deck;
// values 2 to 14 and suits 1 to 4, the other places unused.
extern std::array<std::array<std::int16_t, 5>, 15> deck;

// Deals a card not dealt since the deck was last new: its value into w, its suit
// into x. Every attempt draws two numbers, the value's first. With all 52
// cards out there is nothing to deal: w and x become 0 and nothing is drawn.
void randcard(std::int16_t& w, std::int16_t& x);

// Puts every card back into the deck.
void newdeck();

}  // namespace guts
