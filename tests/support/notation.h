// Cards as the tests write them: the rank (2 to 9, 10 or T, J, Q, K, A) and
// a suit letter (h, d, c, s), e.g. "10h", "Tc", "As".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace guts::testing {

// A card's value (2 to 14) and suit (1 to 4); both 0 for text that is none.
struct cardvalues {
  std::int16_t value = 0;
  std::int16_t suit = 0;
};

inline constexpr std::string_view ranknames = "??23456789TJQKA";
inline constexpr std::string_view suitnames = "?hdcs";

inline cardvalues cardof(std::string_view text) {
  if (text.size() < 2) return {};
  const std::string_view rank = text.substr(0, text.size() - 1);
  const std::size_t v = rank == "10" ? 10 : rank.size() == 1 ? ranknames.rfind(rank[0]) : 0;
  const std::size_t s = suitnames.rfind(text.back());
  if (v < 2 || v == std::string_view::npos || s < 1 || s == std::string_view::npos) return {};
  return {static_cast<std::int16_t>(v), static_cast<std::int16_t>(s)};
}

// The rank as the game writes it: "10" for ten, else one letter or digit.
inline std::string rankname(std::int16_t value) {
  return value == 10 ? "10" : std::string(1, ranknames[static_cast<std::size_t>(value)]);
}

// "7c", "10h", "As"; a card that is none is named by its two numbers.
inline std::string cardname(std::int16_t value, std::int16_t suit) {
  if (value < 2 || value > 14 || suit < 1 || suit > 4) {
    return "value " + std::to_string(value) + " suit " + std::to_string(suit);
  }
  return rankname(value) + suitnames[static_cast<std::size_t>(suit)];
}

}  // namespace guts::testing
