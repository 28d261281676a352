#include "cards/cardgroup.h"

namespace guts {

void cardgroup::add(std::int16_t x, std::int16_t y, std::int16_t z) {
  if (count >= capacity) return;
  ++count;
  cards[count] = card{x, y, z};
}

void cardgroup::insert(std::int16_t x, std::int16_t y, std::int16_t v, std::int16_t z) {
  if (z < 1) return;
  if (z > count) {
    add(x, y, v);
    return;
  }
  // A full group has no place to shift into; it stays as it was.
  if (count >= capacity) return;
  for (std::int16_t p = count; p >= z; --p) cards[p + 1] = cards[p];
  cards[z] = card{x, y, v};
  ++count;
}

void cardgroup::remove(std::int16_t x) {
  if (x < 1 || x > count) return;
  // The last card stays behind, as a stale copy, above the new count.
  for (std::int16_t p = x; p < count; ++p) cards[p] = cards[p + 1];
  --count;
}

void cardgroup::clear() {
  count = 0;
}

std::int16_t cardgroup::ismember(card y) const {
  for (std::int16_t p = 1; p <= count; ++p) {
    if (cards[p].compare(y) == 0) return 1;
  }
  return 0;
}

void cardgroup::turnup() {
  for (std::int16_t p = 1; p <= count; ++p) cards[p].faceup = 1;
}

void cardgroup::turndown() {
  for (std::int16_t p = 1; p <= count; ++p) cards[p].faceup = 0;
}

}  // namespace guts
