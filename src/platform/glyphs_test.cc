#include "platform/glyphs.h"

#include <gtest/gtest.h>

namespace guts {
namespace {

struct glyph {
  std::int16_t suit;
  std::string_view cp437, utf8;
};

TEST(Glyphs, SuitsInBothModes) {
  constexpr glyph glyphs[] = {
      {1, "\x03", "\xe2\x99\xa5"},
      {2, "\x04", "\xe2\x99\xa6"},
      {3, "\x05", "\xe2\x99\xa3"},
      {4, "\x06", "\xe2\x99\xa0"},
      {0, "", ""},
      {5, "", ""},
      {-1, "", ""},
  };
  for (const auto& g : glyphs) {
    EXPECT_EQ(suitglyph(g.suit, true), g.cp437) << g.suit;
    EXPECT_EQ(suitglyph(g.suit, false), g.utf8) << g.suit;
  }
}

TEST(Glyphs, CardBackInBothModes) {
  EXPECT_EQ(backglyph(true), "\x91");
  EXPECT_EQ(backglyph(false), "\xc3\xa6");
}

}  // namespace
}  // namespace guts
