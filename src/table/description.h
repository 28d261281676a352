// The words that describe an analysed hand, shared by the table, which
// draws the key cards as faces, and the narration, which says them.
#pragma once

#include <array>
#include <string_view>

namespace guts {

// How a category code is described: its title, key card 1, then " over "
// and key card 2 for the hands named by two ranks, then the tail.
struct description {
  std::string_view title;
  bool over = false;
  std::string_view tail;
};

// Indexed by category code; 0 is no analysis.
inline constexpr std::array<description, 11> descriptions = {{
    {},
    {"High card", false, ""},
    {"Pair", false, ""},
    {"Two pair", true, ""},
    {"Three of a kind", false, ""},
    {"Straight", false, " high"},
    {"Flush", false, " high"},
    {"Full house", true, ""},
    {"Four of a kind", false, ""},
    {"Straight flush", false, " high"},
    {"Five of a kind", false, ""},
}};

// Whether a code has a description.
constexpr bool described(int code) {
  return code >= 1 && code < static_cast<int>(descriptions.size());
}

inline constexpr std::string_view foldedword = "Folded";
inline constexpr std::string_view notanalysed = "Serious error - hand not analyzed!";

}  // namespace guts
