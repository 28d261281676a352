// The ranking of the seats at the showdown.
#pragma once

#include <array>
#include <cstdint>

#include "cards/hand.h"
#include "state/game.h"

namespace guts {

// True when hand a beats hand b: a higher code, or, with equal codes, the
// higher value at the first key card where the two differ, looked for only as
// far as the shorter list reaches. Lists that agree that far: neither beats
// the other. Nothing left past a list's end from an earlier analysis counts.
bool beats(const hand& a, const hand& b);

// The seats' hands by seat number, as analysed, and their order at the
// showdown, best first, at positions 1 to players.
using seats = std::array<hand, 10>;
using showdownorder = std::array<std::int16_t, byseat>;

// Fills into so that no seat stands after a seat it beats; of the seats that
// none of the rest beats, the lowest seat number comes first, so equal hands
// keep seat order. The hands' analyses are taken as they stand.
void rankhands(const seats& hands, showdownorder& into);

// Analyses every seat afresh, folded ones too, and ranks them into order.
void arrangehands();

}  // namespace guts
