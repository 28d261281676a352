// The ranking of the seats at the showdown.
#pragma once

#include "cards/hand.h"
#include "state/game.h"

namespace guts {

// True when hand a beats hand b: a higher code, or, with equal codes, the
// higher value at the first key card where the two differ, looked for only as
// far as the shorter list reaches. Lists that agree that far: neither beats
// the other. Nothing left past a list's end from an earlier analysis counts.
bool beats(const hand& a, const hand& b);

// Analyses every seat afresh, folded ones too, and fills order so that no
// seat stands after a seat it beats; of the seats that none of the rest
// beats, the lowest seat number comes first, so equal hands keep seat order.
void arrangehands();

}  // namespace guts
