#include "cards/deck.h"

#include "cards/random.h"

namespace guts {

std::array<std::array<std::int16_t, 5>, 15> deck{};

namespace {

bool alldealt() {
  for (std::int16_t v = 2; v <= 14; ++v) {
    for (std::int16_t s = 1; s <= 4; ++s) {
      if (deck[v][s] == 0) return false;
    }
  }
  return true;
}

}  // namespace

void randcard(std::int16_t& w, std::int16_t& x) {
  if (alldealt()) {
    w = 0;
    x = 0;
    return;
  }
  // The formulas favour suit 1 a little and the ace a little less: that is
  // the game's deal, and it is kept.
  do {
    w = static_cast<std::int16_t>((randomnumber() / 101) % 13 + 2);
    x = static_cast<std::int16_t>(((randomnumber() / 101) % 37) % 4 + 1);
  } while (deck[w][x] == 1);
  deck[w][x] = 1;
}

void newdeck() {
  for (auto& value : deck) value.fill(0);
}

}  // namespace guts
