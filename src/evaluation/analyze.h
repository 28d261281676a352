// The analysis of a hand under the wild-card rule: its category and its key
// cards, the cards that decide between two hands of one category.
#pragma once

#include <cstdint>

#include "cards/hand.h"
#include "cards/wilds.h"

namespace guts {

// Classifies the hand's cards under the wild-card rule, records the category
// code, the key cards, the wild-card count and the cards as found (acards)
// in the hand, and returns the code. The cards themselves come back as they
// were. A hand whose suits cannot matter is found from its ranks alone, as
// an earlier hand of the same ranks was (rankpatterns.h): the same result,
// about twice as quick.
std::int16_t analyze(hand& h, wilds wild);

// The same, always stage by stage from the cards: what every remembered
// analysis comes from.
std::int16_t analyzefully(hand& h, const wilds& wild);

}  // namespace guts
