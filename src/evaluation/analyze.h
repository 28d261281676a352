// The analysis of a hand under the wild-card rule: its category and its key
// cards, the cards that decide between two hands of one category.
#pragma once

#include <cstdint>

#include "cards/hand.h"
#include "cards/wilds.h"

namespace guts {

// Classifies the hand's cards under the wild-card rule, records the category
// code, the key cards and the wild-card count in the hand, and returns the
// code. The cards themselves come back as they were.
std::int16_t analyze(hand& h, wilds wild);

}  // namespace guts
