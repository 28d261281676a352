#include "terminal/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace guts {
namespace {

using namespace std::string_literals;

struct shown {
  const char* what;
  std::string text;
  std::string expected;
};

TEST(Printable, ShowsEveryCharacterThatIsNotTextAsAQuestionMark) {
  const shown cases[] = {
      {"plain text", "Ann", "Ann"},
      {"UTF-8 text", "Zo\xc3\xab \xe2\x99\xa5 \xf0\x9f\x82\xa1",
       "Zo\xc3\xab \xe2\x99\xa5 \xf0\x9f\x82\xa1"},
      {"C0 controls", "a\x1b[2Jb\tc\n", "a?[2Jb?c?"},
      {"NUL", "A\0nn"s, "A?nn"},
      {"DEL", "x\x7fy", "x?y"},
      {"C1 controls, encoded", "\xc2\x80\xc2\x9b\xc2\xa0", "??\xc2\xa0"},
      {"lone continuation bytes", "\x80\x9b\xbf", "???"},
      {"a cut character", "Ann\xc3", "Ann?"},
      {"a lead byte before text",
       "\xe2"
       "ab",
       "?ab"},
      {"overlong forms", "\xc0\xaf\xe0\x80\xaf", "?????"},
      {"surrogates", "\xed\xa0\x80", "???"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "????"},
      {"bytes that never lead", "\xf8\xfe\xff", "???"},
  };
  for (const shown& c : cases) EXPECT_EQ(printable(c.text), c.expected) << c.what;
}

// Each boundary of the rules reached from both sides: the last and first
// character of the C0 and C1 controls, the lead bytes, the overlong forms,
// the surrogates and the end of Unicode; and each longer character cut
// short, at the end of the text and before more text. The text's last
// character, as it shows, is the one Backspace takes.
TEST(Printable, ShowsEachBoundaryFromBothSides) {
  struct edge {
    std::string text, shown;
    std::size_t last;
  };
  const edge edges[] = {
      {"\x1f", "?", 1},
      {" ", " ", 1},
      {"~", "~", 1},
      {"\x7f", "?", 1},
      {"\xc2\x80", "?", 2},  // U+0080, the first C1 control
      {"\xc2\x9f", "?", 2},  // U+009F, the last
      {"\xc2\xa0", "\xc2\xa0", 2},
      {"\xc2\x7f", "??", 1},  // a lead without its continuation
      {"\xc2\xc0", "??", 1},
      {"\xbf", "?", 1},       // a continuation byte alone
      {"\xc1\xbf", "??", 1},  // U+007F in two bytes, overlong
      {"\xc0\x80", "??", 1},
      {"\xe0\x9f\xbf", "???", 1},  // U+07FF in three bytes, overlong
      {"\xe0\xa0\x80", "\xe0\xa0\x80", 3},
      {"\xed\x9f\xbf", "\xed\x9f\xbf", 3},  // U+D7FF, before the surrogates
      {"\xed\xa0\x80", "???", 1},           // U+D800
      {"\xed\xbf\xbf", "???", 1},           // U+DFFF
      {"\xee\x80\x80", "\xee\x80\x80", 3},
      {"\xef\xbf\xbf", "\xef\xbf\xbf", 3},
      {"\xf0\x8f\xbf\xbf", "????", 1},  // U+FFFF in four bytes, overlong
      {"\xf0\x90\x80\x80", "\xf0\x90\x80\x80", 4},
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf", 4},  // U+10FFFF
      {"\xf4\x90\x80\x80", "????", 1},
      {"\xf5\x80\x80\x80", "????", 1},  // bytes that never lead
      {"\xf8\x88\x80\x80\x80", "?????", 1},
      // F8 to FF before three continuation bytes, which a four-byte lead
      // would make a code point in range of: still no character.
      {"\xf8\x90\x80\x80", "????", 1},
      {"\xfb\xbf\xbf\xbf", "????", 1},
      {"\xfc\x80\x80\x80", "????", 1},
      {"\xfe\xff", "??", 1},
      // Cut short, at the end and before text: each byte alone.
      {"a\xc3", "a?", 1},
      {"\xc3"
       "a",
       "?a", 1},
      {"a\xe2\x82", "a??", 1},
      {"\xe2\x82"
       "a",
       "??a", 1},
      {"a\xf0\x9f\x82", "a???", 1},
      {"\xf0\x9f\x82"
       "a",
       "???a", 1},
      {"\xf0\x9f\x82\xc3\xa9", "???\xc3\xa9", 2},
      {"\xc3\xa9\x80", "\xc3\xa9?", 1},
      {"", "", 0},
  };
  for (const edge& e : edges) {
    EXPECT_EQ(printable(e.text), e.shown) << testing::PrintToString(e.text);
    EXPECT_EQ(lastcharacter(e.text), e.last) << testing::PrintToString(e.text);
  }
}

TEST(Printable, CountsAndCutsWholeCharacters) {
  const std::string text = "Zo\xc3\xab\xe2\x99\xa5!";  // Z o ë ♥ !
  EXPECT_EQ(characters(text), 5u);
  EXPECT_EQ(characters(""), 0u);
  EXPECT_EQ(firstcharacters(text, 3), "Zo\xc3\xab");
  EXPECT_EQ(firstcharacters(text, 0), "");
  EXPECT_EQ(firstcharacters(text, 9), text);
}

}  // namespace
}  // namespace guts
