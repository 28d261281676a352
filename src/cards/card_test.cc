/*
 * Draws single cards into a captured output and compares the exact text, colour codes and padding
 * included. One test builds its expected faces from the glyph functions, so it holds under either
 * glyph set; another spells out the bytes, so a wrong glyph cannot hide behind the function that
 * supplies it. The last checks which fields a comparison reads.
 */
#include "cards/card.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/glyphs.h"
#include "support/capture.h"
#include "terminal/anscolor.h"

namespace guts {
namespace {

// The capture has to exist before the card is drawn, since it collects only what is written during
// its life.
std::string drawn(card c) {
  testing::capture screen;
  c.draw();
  return screen.take();
}

std::string suit(std::int16_t s) {
  return std::string(suitglyph(s));
}

TEST(Card, FacesAreExact) {
  struct face {
    card c;
    std::string expected;
  };
  const std::string back(backglyph());
  const face faces[] = {
      {{10, 4, 1}, std::string(lightgray) + suit(4) + "10 "},
      {{14, 1, 1}, std::string(lightred) + suit(1) + "A  "},
      {{1, 2, 1}, std::string(lightred) + suit(2) + "A  "},
      {{11, 3, 1}, std::string(lightgray) + suit(3) + "J  "},
      {{12, 2, 1}, std::string(lightred) + suit(2) + "Q  "},
      {{2, 3, 7}, std::string(lightgray) + suit(3) + "2  "},  // any non-zero faceup shows
      // A rank without a suit: no colour and no glyph.
      {{13, 0, 1}, "K  "},
      {{10, 0, 1}, "10 "},
      {{0, 0, 1}, "0  "},
      // A back hides value and suit alike.
      {{14, 1, 0}, std::string(lightblue) + back + back + back + " " + lightgray},
      {{5, 0, 0}, std::string(lightblue) + back + back + back + " " + lightgray},
  };
  for (const auto& f : faces) {
    EXPECT_EQ(drawn(f.c), f.expected) << f.c.value << "/" << f.c.suit << "/" << f.c.faceup;
  }
}

TEST(Card, FacesInThisBuildsGlyphs) {
  if (buildglyphs == glyphset::cp437) {
    // The literal is split because a hex escape takes in every hex digit after it: joined up, \x06
    // and 10 would be read as one escape.
    EXPECT_EQ(drawn({10, 4, 1}),
              "\x1b[0;37m\x06"
              "10 ");
    EXPECT_EQ(drawn({3, 1, 0}), "\x1b[1;34m\x91\x91\x91 \x1b[0;37m");
  } else {
    EXPECT_EQ(drawn({10, 4, 1}),
              "\x1b[0;37m\xe2\x99\xa0"
              "10 ");
    EXPECT_EQ(drawn({3, 1, 0}), "\x1b[1;34m\xc3\xa6\xc3\xa6\xc3\xa6 \x1b[0;37m");
  }
}

// Both results count: 0 means the same card, so a differing suit or value alone must give 1.
TEST(Card, CompareIgnoresFaceup) {
  EXPECT_EQ((card{7, 3, 0}).compare({7, 3, 1}), 0);
  EXPECT_EQ((card{7, 3, 1}).compare({7, 4, 1}), 1);
  EXPECT_EQ((card{7, 3, 1}).compare({8, 3, 1}), 1);
}

}  // namespace
}  // namespace guts
