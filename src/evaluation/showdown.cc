#include "evaluation/showdown.h"

#include <algorithm>
#include <cstdint>

#include "evaluation/analyze.h"

namespace guts {

namespace {

// Seats as bits: seat s is 1 << s.
using seatset = std::uint16_t;
static_assert(players < 16, "a seat is a bit of a seatset");

// The seats that beat seat s, for each s: each ordered pair is asked once,
// where placing the seats one by one would ask again for every candidate at
// every place.
using beatings = std::array<seatset, byseat>;

beatings whobeats(const seats& hands) {
  beatings b{};
  for (std::int16_t s = 1; s <= players; ++s) {
    for (std::int16_t t = 1; t <= players; ++t) {
      if (s != t && beats(hands[s], hands[t])) b[t] = static_cast<seatset>(b[t] | 1u << s);
    }
  }
  return b;
}

// The lowest seat not yet placed that no other seat not yet placed beats.
// Beating is transitive (a longer list only ever adds places to compare), so
// among any seats one such seat always exists.
std::int16_t nextbest(seatset unplaced, const beatings& beaten) {
  for (std::int16_t s = 1; s <= players; ++s) {
    if ((unplaced >> s & 1u) != 0 && (beaten[s] & unplaced) == 0) return s;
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
  auto unplaced = static_cast<seatset>((1u << (players + 1)) - 2);  // seats 1 to players
  for (std::int16_t p = 1; p <= players; ++p) {
    into[p] = nextbest(unplaced, beaten);
    unplaced = static_cast<seatset>(unplaced & ~(1u << into[p]));
  }
}

void arrangehands() {
  for (std::int16_t s = 1; s <= players; ++s) analyze(player[s], wild);
  rankhands(player, order);
}

}  // namespace guts
