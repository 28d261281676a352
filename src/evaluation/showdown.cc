#include "evaluation/showdown.h"

#include <algorithm>

#include "evaluation/analyze.h"

namespace guts {

namespace {

using placedseats = std::array<bool, byseat>;

// Whether seat s beats seat t, asked once for each ordered pair: placing the
// seats one by one would otherwise ask again for every candidate at every
// place.
using beatings = std::array<std::array<bool, byseat>, byseat>;

beatings whobeats(const seats& hands) {
  beatings b{};
  for (std::int16_t s = 1; s <= players; ++s) {
    for (std::int16_t t = 1; t <= players; ++t) b[s][t] = s != t && beats(hands[s], hands[t]);
  }
  return b;
}

// The lowest seat not yet placed that no other seat not yet placed beats.
// Beating is transitive (a longer list only ever adds places to compare), so
// among any seats one such seat always exists.
std::int16_t nextbest(const placedseats& placed, const beatings& beaten) {
  for (std::int16_t s = 1; s <= players; ++s) {
    if (placed[s]) continue;
    bool lost = false;
    for (std::int16_t t = 1; t <= players && !lost; ++t) lost = !placed[t] && beaten[t][s];
    if (!lost) return s;
  }
  return 0;
}

}  // namespace

bool beats(const hand& a, const hand& b) {
  if (a.analysis != b.analysis) return a.analysis > b.analysis;
  const std::int16_t n = std::min(a.alist.count, b.alist.count);
  for (std::int16_t p = 1; p <= n; ++p) {
    if (a.alist.cards[p].value != b.alist.cards[p].value) {
      return a.alist.cards[p].value > b.alist.cards[p].value;
    }
  }
  return false;
}

void rankhands(const seats& hands, showdownorder& into) {
  // Picking the best of the rest, place by place, never lets a folded seat
  // that ties with two others stand between them the wrong way round, as a
  // sort of neighbours would when "equal" is not transitive.
  const beatings beaten = whobeats(hands);
  placedseats placed{};
  for (std::int16_t p = 1; p <= players; ++p) {
    into[p] = nextbest(placed, beaten);
    placed[into[p]] = true;
  }
}

void arrangehands() {
  for (std::int16_t s = 1; s <= players; ++s) analyze(player[s], wild);
  rankhands(player, order);
}

}  // namespace guts
