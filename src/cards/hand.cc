#include "cards/hand.h"

#include <algorithm>
#include <utility>

namespace guts {

void hand::rename(std::string_view text) {
  name = {};
  const std::size_t n = std::min(text.size(), name.size() - 1);
  text.copy(name.data(), n);
  namelength = static_cast<std::int16_t>(n);
}

std::string_view hand::named() const {
  const auto most = static_cast<std::int16_t>(name.size() - 1);
  const auto length = static_cast<std::size_t>(std::clamp<std::int16_t>(namelength, 0, most));
  return {name.data(), length};
}

void hand::arrange() {
  // An insertion sort: only a strictly lower value before a higher one
  // moves, so the sort is stable, and a hand is short. A card already in
  // its place, as most of a dealt hand's are, is only compared.
  for (std::int16_t x = 2; x <= count; ++x) {
    if (cards[x - 1].value >= cards[x].value) continue;
    const card c = cards[x];
    std::int16_t p = x;
    for (; p > 1 && cards[p - 1].value < c.value; --p) cards[p] = cards[p - 1];
    cards[p] = c;
  }
}

void hand::draw() const {
  for (std::int16_t p = 1; p <= count; ++p) cards[p].draw();
}

}  // namespace guts
