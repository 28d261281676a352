// A seat at the table: the cards it holds, the player's name and money,
// whether the seat is still in the round, and what the last analysis of its
// cards found.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cards/cardgroup.h"
#include "cards/rules.h"

namespace guts {

class hand : public cardgroup {
 public:
  std::array<char, 20> name{};  // zero-terminated, at most 19 bytes
  // How many bytes of name are the name: a NUL typed in it is one of them,
  // shown as any control character is, and ends nothing.
  std::int16_t namelength = 0;
  std::int32_t money = rules::startingmoney;
  cardgroup acards;          // the cards as the last analysis found them
  std::int16_t playing = 1;  // 1 in the round, 0 folded
  std::int16_t wildcount = 0;
  cardgroup alist;            // the key cards: only their values count
  std::int16_t analysis = 0;  // the category code, 1 high card to 10 five of a kind

  // Names the seat: the first 19 bytes of the text, whatever they are.
  void rename(std::string_view text);
  // The name's bytes, never read past its 19 places.
  std::string_view named() const;

  // Sorts the cards by value, highest first; equal values keep their order.
  void arrange();
  // Writes the cards in order, with nothing between them.
  void draw() const;
};

}  // namespace guts
