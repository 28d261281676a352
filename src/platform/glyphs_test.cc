/*
 * Checks the exact bytes of suits and card back in each set, the lookup by name, and the switching
 * of the current set.
 */
#include "platform/glyphs.h"

#include <gtest/gtest.h>

namespace guts {
namespace {

struct glyph {
  std::int16_t suit;
  std::string_view unicode, cp437, ascii;
};

TEST(Glyphs, SuitsInEverySet) {
  // The suits 0, 5 and -1 lie just outside the valid range and must come back empty in every set.
  constexpr glyph glyphs[] = {
      {1, "\xe2\x99\xa5", "\x03", "h"},
      {2, "\xe2\x99\xa6", "\x04", "d"},
      {3, "\xe2\x99\xa3", "\x05", "c"},
      {4, "\xe2\x99\xa0", "\x06", "s"},
      {0, "", "", ""},
      {5, "", "", ""},
      {-1, "", "", ""},
  };
  for (const auto& g : glyphs) {
    EXPECT_EQ(suitglyph(g.suit, glyphset::unicode), g.unicode) << g.suit;
    EXPECT_EQ(suitglyph(g.suit, glyphset::cp437), g.cp437) << g.suit;
    EXPECT_EQ(suitglyph(g.suit, glyphset::ascii), g.ascii) << g.suit;
  }
}

TEST(Glyphs, CardBackInEverySet) {
  EXPECT_EQ(backglyph(glyphset::unicode), "\xc3\xa6");
  EXPECT_EQ(backglyph(glyphset::cp437), "\x91");
  EXPECT_EQ(backglyph(glyphset::ascii), "#");
}

TEST(Glyphs, SetsByNameAndTheOneInUse) {
  EXPECT_EQ(glyphsetnamed("unicode"), glyphset::unicode);
  EXPECT_EQ(glyphsetnamed("cp437"), glyphset::cp437);
  EXPECT_EQ(glyphsetnamed("ascii"), glyphset::ascii);
  EXPECT_EQ(glyphsetnamed("ASCII"), std::nullopt);
  EXPECT_EQ(glyphsetnamed(""), std::nullopt);

  // Holds only while no earlier test in the process has left another set in use.
  EXPECT_EQ(currentglyphs(), buildglyphs);
  useglyphs(glyphset::ascii);
  EXPECT_EQ(suitglyph(4), "s");
  EXPECT_EQ(backglyph(), "#");
  // The current set outlives the test, so the build's is put back for whatever runs next.
  useglyphs(buildglyphs);
  EXPECT_EQ(suitglyph(4), suitglyph(4, buildglyphs));
}

}  // namespace
}  // namespace guts
