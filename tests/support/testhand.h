// Hands written out as text for the tests of the evaluation: cards in the
// tests' notation separated by blanks, e.g. "10h Kd".
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cards/hand.h"
#include "support/notation.h"

namespace guts::testing {

inline hand handof(std::string_view text) {
  hand h;
  std::istringstream in{std::string(text)};
  std::string word;
  while (in >> word) {
    const cardvalues c = cardof(word);
    h.add(c.value, c.suit, 1);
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
