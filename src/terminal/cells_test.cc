#include "terminal/cells.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cwchar>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <gnu/libc-version.h>
#endif

namespace guts {
namespace {

// The C library whose wcwidth the tables were written from.
constexpr std::string_view tablesfrom = "2.36";

// Blocks whose widths no version of Unicode since has changed: combining
// accents, Hangul, CJK, the full-width forms, the first emoji.
constexpr std::pair<char32_t, char32_t> stable[] = {
    {0xA0, 0x36F},    {0x1100, 0x115F},   {0x2E80, 0x2E99},   {0x3000, 0x303F},
    {0x3041, 0x3096}, {0x4E00, 0x9FCB},   {0xAC00, 0xD7A3},   {0xFF01, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x1F300, 0x1F320}, {0x1F600, 0x1F64F}, {0x20000, 0x2A6D6},
};

// Printable code points count as the C library's wcwidth counts them in a
// UTF-8 locale (one column where it knows none), the measure terminals
// follow: every one of them under the C library the tables came from, the
// stable blocks under any other. After a C library update,
// tools/cellwidths writes the tables anew.
TEST(Cells, CountCharactersAsWcwidthDoes) {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (utf8 == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  const locale_t old = uselocale(utf8);
  std::vector<std::pair<char32_t, char32_t>> ranges(std::begin(stable), std::end(stable));
#ifdef __GLIBC__
  if (gnu_get_libc_version() == tablesfrom) ranges = {{0xA0, 0xD7FF}, {0xE000, 0x10FFFF}};
#endif
  int wrong = 0;
  for (const auto& [first, last] : ranges) {
    for (char32_t c = first; c <= last && wrong < 10; ++c) {
      const int w = wcwidth(static_cast<wchar_t>(c));
      const std::size_t expected = w < 0 ? 1 : static_cast<std::size_t>(w);
      if (cells(c) == expected) continue;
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
