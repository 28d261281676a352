#include "cards/card.h"

#include <array>

#include "platform/glyphs.h"
#include "terminal/anscolor.h"
#include "terminal/output.h"

namespace guts {
namespace {

// Hearts and diamonds are red, clubs and spades gray; indexed by suit.
constexpr std::array<const char* const*, 5> suitcolour = {nullptr, &lightred, &lightred, &lightgray,
                                                          &lightgray};

// The letters of the picture cards and the aces, high and low; indexed by value.
constexpr std::array<char, 15> rankletter = {0, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 'J', 'Q', 'K', 'A'};

void drawback() {
  const auto back = backglyph();
  gameout << lightblue << back << back << back << ' ' << lightgray;
}

void drawrank(std::int16_t value) {
  if (value >= 0 && value < static_cast<std::int16_t>(rankletter.size()) && rankletter[value]) {
    gameout << rankletter[value];
  } else {
    gameout << value;
  }
}

}  // namespace

void card::draw() const {
  if (faceup == 0) {
    drawback();
    return;
  }
  if (suit >= 1 && suit <= 4) gameout << *suitcolour[suit] << suitglyph(suit);
  drawrank(value);
  // Every face takes four columns with its suit sign: "10" has one blank less.
  gameout << (value == 10 ? " " : "  ");
}

std::int16_t card::compare(card x) const {
  return x.value == value && x.suit == suit ? 0 : 1;
}

}  // namespace guts
