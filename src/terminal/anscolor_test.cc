#include "terminal/anscolor.h"

#include <gtest/gtest.h>

#include <string>

#include "support/capture.h"

namespace guts {
namespace {

struct named {
  const char* name;
  const char* text;
  const char* expected;
};

// In the order the terminal module declares them.
constexpr named strings[] = {
    {"clearscr", clearscr, "\x1b[2J\x1b[H"},
    {"black", black, "\x1b[0;30m"},
    {"blue", blue, "\x1b[0;34m"},
    {"green", green, "\x1b[0;32m"},
    {"cyan", cyan, "\x1b[0;36m"},
    {"red", red, "\x1b[0;31m"},
    {"magenta", magenta, "\x1b[0;35m"},
    {"brown", brown, "\x1b[0;33m"},
    {"lightgray", lightgray, "\x1b[0;37m"},
    {"darkgray", darkgray, "\x1b[1;30m"},
    {"lightblue", lightblue, "\x1b[1;34m"},
    {"lightgreen", lightgreen, "\x1b[1;32m"},
    {"lightcyan", lightcyan, "\x1b[1;36m"},
    {"lightred", lightred, "\x1b[1;31m"},
    {"lightmagenta", lightmagenta, "\x1b[1;35m"},
    {"yellow", yellow, "\x1b[1;33m"},
    {"white", white, "\x1b[1;37m"},
    {"blackback", blackback, "\x1b[40m"},
    {"blueback", blueback, "\x1b[44m"},
    {"greenback", greenback, "\x1b[42m"},
    {"cyanback", cyanback, "\x1b[46m"},
    {"redback", redback, "\x1b[41m"},
    {"magentaback", magentaback, "\x1b[45m"},
    {"brownback", brownback, "\x1b[43m"},
    {"whiteback", whiteback, "\x1b[47m"},
};

TEST(AnsColor, StringsAreExact) {
  EXPECT_EQ(escape, 27);
  EXPECT_EQ(std::size(strings), 25u);
  for (const auto& s : strings) EXPECT_EQ(std::string(s.text), s.expected) << s.name;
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
