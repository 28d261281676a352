// A game kept between two rounds, so that it can come back where it stood:
// everything the next round needs and the settings the game was started
// with. It is written as one line of JSON text and read back only when it is
// exactly such a line, with every value in the range the game's own counts
// take, so that a game never comes back with money that was not its own.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/glyphs.h"
#include "state/game.h"

namespace guts {

struct kept {
  // The version of the text: a text of another version is not read.
  static constexpr std::int32_t version = 1;
  // The longest text a kept game can be; a longer one is not read.
  static constexpr std::size_t longest = 512;
  // The most rounds a game counts: the round counter stops there, so that
  // the game never keeps a count it would not read back.
  static constexpr std::int32_t mostrounds = std::numeric_limits<std::int32_t>::max() - 1;

  std::array<char, 20> name{};  // the user's name as typed, 1 to 19 bytes
  std::int16_t namelength = 0;
  std::array<std::int32_t, byseat> money{};  // by seat; element 0 unused
  std::uint32_t pot = 0;
  std::int32_t rounds = 0;   // rounds played, at least 1
  std::uint32_t random = 1;  // the random sequence's state
  std::int16_t deal = 0;     // the deal the game started at
  glyphset glyphs = glyphset::unicode;
  bool fast = false;

  std::string_view named() const { return {name.data(), static_cast<std::size_t>(namelength)}; }
};

// The game in play as it stands, after that many rounds, with its settings.
kept keptnow(std::int32_t rounds, std::int16_t deal, glyphset glyphs, bool fast);

// Puts the kept game's user name, money, pot and random sequence into play.
void restore(const kept& k);

// The kept game as one line of JSON, ASCII alone: a byte of the name that is
// not printable ASCII, and the quote and backslash, as \u00XX.
std::string encode(const kept& k);

// The kept game of a text that encode wrote, of a deal of the rules'
// starting places; none for any other text.
std::optional<kept> decode(std::string_view text);

}  // namespace guts
