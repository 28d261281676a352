// A counted group of at most 15 cards at positions 1 to 15. Places above
// count hold no card of the group but keep whatever they held before.
#pragma once

#include <array>
#include <cstdint>

#include "cards/card.h"

namespace guts {

class cardgroup {
 public:
  static constexpr std::int16_t capacity = 15;

  std::int16_t count = 0;
  // cards[p] is the card at position p; index 0 is never used.
  std::array<card, capacity + 1> cards{};

  // Appends a card behind the last; a full group is left as it is.
  void add(std::int16_t x, std::int16_t y, std::int16_t z);
  // Puts a card at position z, moving the cards from z on one place up; a
  // position past the end appends instead. A full group is left as it is.
  void insert(std::int16_t x, std::int16_t y, std::int16_t v, std::int16_t z);
  // Takes out the card at position x; the cards above move down one place.
  void remove(std::int16_t x);
  void clear();
  // 1 when the group holds a card of y's value and suit, else 0.
  std::int16_t ismember(card y) const;
  void turnup();
  void turndown();
};

}  // namespace guts
