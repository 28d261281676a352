// The global game state put back as it stands at program start: every seat
// as built, an empty pot, the wild-card rule off, the random sequence at its
// start and every card in the deck. For tests and the fuzz target, which
// play many games in one process.
#pragma once

#include "cards/deck.h"
#include "cards/random.h"
#include "evaluation/showdown.h"
#include "state/game.h"

namespace guts::testing {

inline void freshstate() {
  for (auto& h : player) h = hand{};
  pot = 0;
  wild = wilds{};
  tempname = {};
  order = {};
  gamerandom = randomsource{};
  clearall();
}

}  // namespace guts::testing
