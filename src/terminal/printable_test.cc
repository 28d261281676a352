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

TEST(Printable, CountsAndCutsWholeCharacters) {
  const std::string text = "Zo\xc3\xab\xe2\x99\xa5!";  // Z o ë ♥ !
  EXPECT_EQ(columns(text), 5u);
  EXPECT_EQ(columns(""), 0u);
  EXPECT_EQ(firstcolumns(text, 3), "Zo\xc3\xab");
  EXPECT_EQ(firstcolumns(text, 0), "");
  EXPECT_EQ(firstcolumns(text, 9), text);
  EXPECT_EQ(lastcolumns(text, 2), "\xe2\x99\xa5!");
  EXPECT_EQ(lastcolumns(text, 5), text);
  EXPECT_EQ(lastcolumns(text, 0), "");
}

}  // namespace
}  // namespace guts
