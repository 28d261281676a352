#include "terminal/cells.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cwchar>
#include <string>

namespace guts {
namespace {

// Every printable code point counts as the C library's wcwidth counts it in
// a UTF-8 locale (one column where it knows none), the measure terminals
// follow. After a C library update, tools/cellwidths writes the tables anew.
TEST(Cells, CountEveryCharacterAsWcwidthDoes) {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (utf8 == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  const locale_t old = uselocale(utf8);
  int wrong = 0;
  for (char32_t c = 0xA0; c <= 0x10FFFF && wrong < 10; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const int w = wcwidth(static_cast<wchar_t>(c));
    const std::size_t expected = w < 0 ? 1 : static_cast<std::size_t>(w);
    if (cells(c) != expected) {
      ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c) << ": " << cells(c);
      ++wrong;
    }
  }
  uselocale(old);
  freelocale(utf8);
}

TEST(Cells, MeasureAndCutTextByTheCellsItTakes) {
  // a, e and a combining acute (one cell), two wide ideographs, a wide emoji.
  const std::string text =
      "a"
      "e\xcc\x81"
      "\xe6\xbc\xa2\xe5\xad\x97"
      "\xf0\x9f\x98\x80";
  EXPECT_EQ(cells(std::string_view("")), 0u);
  EXPECT_EQ(cells(std::string_view("Zo\xc3\xab")), 3u);
  EXPECT_EQ(cells(text), 8u);
  struct cut {
    std::size_t count;
    std::string end;
  };
  const cut cuts[] = {
      {0, ""},
      {1, ""},  // half of the emoji would not do
      {2, "\xf0\x9f\x98\x80"},
      {3, "\xf0\x9f\x98\x80"},
      {4, "\xe5\xad\x97\xf0\x9f\x98\x80"},
      {6, "\xe6\xbc\xa2\xe5\xad\x97\xf0\x9f\x98\x80"},
      // The accent goes with its e, never alone.
      {7, "e\xcc\x81\xe6\xbc\xa2\xe5\xad\x97\xf0\x9f\x98\x80"},
      {8, text},
      {80, text},
  };
  for (const cut& c : cuts) EXPECT_EQ(lastcells(text, c.count), c.end) << c.count;
  // An accent with nothing before it has no cell to go with.
  EXPECT_EQ(lastcells("\xcc\x81", 5), "");
  EXPECT_EQ(lastcells("ab", 1), "b");
}

}  // namespace
}  // namespace guts
