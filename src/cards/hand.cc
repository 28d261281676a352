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
  // An exchange sort that starts over after every swap: only a strictly
  // lower value before a higher one moves, so the sort is stable.
  std::int16_t x = 1;
  while (x <= count - 1) {
    if (cards[x].value < cards[x + 1].value) {
      std::swap(cards[x], cards[x + 1]);
      x = 1;
    } else {
      ++x;
    }
  }
}

void hand::draw() const {
  for (std::int16_t p = 1; p <= count; ++p) cards[p].draw();
}

}  // namespace guts
