// The ranking of the seats at the showdown.
#pragma once

#include "state/game.h"

namespace guts {

// Analyses every seat afresh, folded ones too, and fills order with the
// seats best hand first; equal hands keep the order of their seat numbers.
void arrangehands();

}  // namespace guts
