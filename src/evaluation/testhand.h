// Hands written out as text for the tests of the evaluation: each card is its
// rank (2 to 10, J, Q, K, A) and a suit letter (h, d, c, s), e.g. "10h Kd".
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cards/hand.h"

namespace guts::testing {

inline hand handof(std::string_view text) {
  hand h;
  std::istringstream in{std::string(text)};
  std::string word;
  while (in >> word) {
    const std::string rank = word.substr(0, word.size() - 1);
    const auto letter = std::string_view("JQKA").find(rank[0]);
    const int value =
        letter == std::string_view::npos ? std::stoi(rank) : 11 + static_cast<int>(letter);
    const int suit = 1 + static_cast<int>(std::string_view("hdcs").find(word.back()));
    h.add(static_cast<std::int16_t>(value), static_cast<std::int16_t>(suit), 1);
  }
  return h;
}

// The values of the key cards, position 1 first.
inline std::vector<int> keyvalues(const hand& h) {
  std::vector<int> v;
  for (int p = 1; p <= h.alist.count; ++p) v.push_back(h.alist.cards[p].value);
  return v;
}

}  // namespace guts::testing
