#include "terminal/anscolor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "support/capture.h"

namespace guts {
namespace {

// The colour strings in the order the terminal module declares them.
std::array<std::string_view, 24> colourstrings() {
  return {black,     blue,         green,    cyan,        red,        magenta,
          brown,     lightgray,    darkgray, lightblue,   lightgreen, lightcyan,
          lightred,  lightmagenta, yellow,   white,       blackback,  blueback,
          greenback, cyanback,     redback,  magentaback, brownback,  whiteback};
}

// What the console's strings become: a background one names its colour
// alone ("\x1b[44m"), a light foreground starts with bold.
bool isback(std::string_view s) {
  return s.size() == 5;
}
bool bold(std::string_view s) {
  return s.starts_with("\x1b[1;");
}
std::string onblack(std::string_view s) {
  return isback(s) ? "\x1b[40m" : std::string(s.substr(0, s.size() - 1)) + ";40m";
}
std::string colourless(std::string_view s) {
  return isback(s) ? "" : bold(s) ? "\x1b[1m" : "\x1b[0m";
}
std::string colourlessonblack(std::string_view s) {
  return isback(s) ? "\x1b[40m" : bold(s) ? "\x1b[1;37;40m" : "\x1b[0;37;40m";
}

// Every string in each colouring derived from the console's: on black the
// background is black in every string; without colour no colour is named,
// bold and resets stay, and on black the text is light gray, bold where the
// console's was. Each colouring is put back by the one it replaced.
TEST(AnsColor, EveryColouringIsTheConsolesColoursRewritten) {
  const std::array<std::string_view, 24> console = colourstrings();
  struct mode {
    colouring c;
    std::string (*from)(std::string_view console);
  };
  const mode modes[] = {
      {{true, backdrop::black}, onblack},
      {{false, backdrop::terminal}, colourless},
      {{false, backdrop::black}, colourlessonblack},
  };
  for (const mode& m : modes) {
    const colouring before = usecolours(m.c);
    EXPECT_TRUE(before.colour && before.background == backdrop::terminal);
    const std::array<std::string_view, 24> now = colourstrings();
    for (std::size_t i = 0; i < now.size(); ++i)
      EXPECT_EQ(now[i], m.from(console[i])) << i << " " << m.c.colour;
    usecolours(before);
    EXPECT_EQ(colourstrings(), console);
  }
  EXPECT_STREQ(clearscr, "\x1b[2J\x1b[H");
}

struct move {
  std::int16_t x, y;
  const char* expected;
};

TEST(AnsColor, LocateWritesRowFirstWithinBounds) {
  constexpr move moves[] = {
      {1, 1, "\x1b[1;1H"},
      {80, 60, "\x1b[60;80H"},
      {25, 18, "\x1b[18;25H"},
      {50, 10, "\x1b[10;50H"},
      {1, 26, "\x1b[26;1H"},
      // Out of bounds: not even the escape character.
      {0, 10, ""},
      {81, 10, ""},
      {10, 0, ""},
      {10, 61, ""},
      {-1, 5, ""},
      {5, -32768, ""},
  };
  testing::capture screen;
  for (const auto& m : moves) {
    locate(m.x, m.y);
    EXPECT_EQ(screen.take(), m.expected) << m.x << "," << m.y;
  }
}

}  // namespace
}  // namespace guts
