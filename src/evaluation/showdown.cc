#include "evaluation/showdown.h"

#include <utility>

#include "round/game.h"

namespace guts {

std::array<std::int16_t, 6> order{};

// Temporary: ranks by category code alone, lower seats first among equals.
void arrangehands() {
  for (std::int16_t s = 1; s <= players; ++s) {
    order[s] = s;
    player[s].analyze(wild);
  }
  std::int16_t x = 1;
  while (x <= players - 1) {
    if (player[order[x]].analysis < player[order[x + 1]].analysis) {
      std::swap(order[x], order[x + 1]);
      x = 1;
    } else {
      ++x;
    }
  }
}

}  // namespace guts
