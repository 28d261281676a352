#include "evaluation/showdown.h"

#include <algorithm>

#include "evaluation/analyze.h"

namespace guts {

namespace {

using placedseats = std::array<bool, byseat>;

// The lowest seat not yet placed that no other seat not yet placed beats.
// Beating is transitive (a longer list only ever adds places to compare), so
// among any seats one such seat always exists.
std::int16_t nextbest(const placedseats& placed) {
  for (std::int16_t s = 1; s <= players; ++s) {
    if (placed[s]) continue;
    bool beaten = false;
    for (std::int16_t t = 1; t <= players && !beaten; ++t) {
      beaten = !placed[t] && beats(player[t], player[s]);
    }
    if (!beaten) return s;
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

void arrangehands() {
  for (std::int16_t s = 1; s <= players; ++s) analyze(player[s], wild);
  // Picking the best of the rest, place by place, never lets a folded seat
  // that ties with two others stand between them the wrong way round, as a
  // sort of neighbours would when "equal" is not transitive.
  placedseats placed{};
  for (std::int16_t p = 1; p <= players; ++p) {
    order[p] = nextbest(placed);
    placed[order[p]] = true;
  }
}

}  // namespace guts
