// The ranking of the seats at the showdown.
#pragma once

#include <array>
#include <cstdint>

#include "round/game.h"

namespace guts {

// The seat numbers at positions 1 to players, best hand first; element 0 is
// never used. Only arrangehands writes it.
extern std::array<std::int16_t, players + 1> order;

// Analyses every seat afresh, folded ones too, and fills order with the
// seats best hand first; equal hands keep the order of their seat numbers.
void arrangehands();

}  // namespace guts
