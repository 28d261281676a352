// One playing card: its rank, its suit and whether it lies face up.
#pragma once

#include <cstdint>

namespace guts {

class card {
 public:
  // 2 to 10, 11 jack, 12 queen, 13 king, 14 ace; 1 is an ace counted low in
  // a straight; 0 is no card.
  std::int16_t value = 0;
  // 1 hearts, 2 diamonds, 3 clubs, 4 spades; 0 for a card that names a rank
  // only, as the key cards of an analysis do.
  std::int16_t suit = 0;
  // 0 face down, anything else face up.
  std::int16_t faceup = 0;

  // Writes the face in its suit's colour, or the card back.
  void draw() const;
  // 0 when x has the same value and suit, 1 otherwise; faceup is not compared.
  std::int16_t compare(card x) const;
};

}  // namespace guts
