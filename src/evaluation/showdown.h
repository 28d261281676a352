// Temporary stand-in for the showdown order until the real one lands.
#pragma once

#include <array>
#include <cstdint>

namespace guts {

// The seat numbers at positions 1 to players, best hand first.
extern std::array<std::int16_t, 6> order;

// Analyses every seat afresh and fills order, best hand first.
void arrangehands();

}  // namespace guts
