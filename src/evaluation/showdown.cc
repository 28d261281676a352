#include "evaluation/showdown.h"

#include <algorithm>
#include <utility>

#include "evaluation/analyze.h"

namespace guts {

namespace {

// True when a is the strictly weaker hand: a lower code, or the lower value at
// the first key card where the two differ. Key cards are compared only as far
// as both lists reach, so lists that agree that far tie and nothing left over
// from an earlier analysis counts.
bool weaker(const hand& a, const hand& b) {
  if (a.analysis != b.analysis) return a.analysis < b.analysis;
  const std::int16_t n = std::min(a.alist.count, b.alist.count);
  for (std::int16_t p = 1; p <= n; ++p) {
    if (a.alist.cards[p].value != b.alist.cards[p].value) {
      return a.alist.cards[p].value < b.alist.cards[p].value;
    }
  }
  return false;
}

}  // namespace

void arrangehands() {
  for (std::int16_t s = 1; s <= players; ++s) {
    order[s] = s;
    analyze(player[s], wild);
  }
  // Neighbours change places only when the first is strictly weaker, and the
  // scan starts over after every exchange, so equal hands keep seat order.
  std::int16_t x = 1;
  while (x <= players - 1) {
    if (weaker(player[order[x]], player[order[x + 1]])) {
      std::swap(order[x], order[x + 1]);
      x = 1;
    } else {
      ++x;
    }
  }
}

}  // namespace guts
