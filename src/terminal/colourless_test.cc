#include "terminal/colourless.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "terminal/anscolor.h"

namespace guts {
namespace {

TEST(Colourless, TakesTheColoursOutOfEverySgrSequence) {
  struct sequence {
    std::string_view in, out;
  };
  constexpr sequence sequences[] = {
      {"\x1b[1;33m", "\x1b[1m"}, {"\x1b[0;37m", "\x1b[0m"}, {"\x1b[1;30m", "\x1b[1m"},
      {"\x1b[40m", ""},          {"\x1b[47m", ""},          {"\x1b[37;41m", ""},
      {"\x1b[0m", "\x1b[0m"},    {"\x1b[m", "\x1b[m"},      {"\x1b[1m", "\x1b[1m"},
      {"\x1b[38m", "\x1b[38m"},  {"\x1b[39m", "\x1b[39m"},  {"\x1b[48m", "\x1b[48m"},
      {"\x1b[4m", "\x1b[4m"},    {"\x1b[30;1m", "\x1b[1m"}, {"\x1b[1;31;7m", "\x1b[1;7m"},
      {"\x1b[;31m", "\x1b[m"},
  };
  for (const auto& s : sequences) EXPECT_EQ(withoutcolours(s.in), s.out) << s.in.substr(1);
}

// Writes the text through a colourless buffer, in pieces of that size.
std::string filtered(std::string_view text, std::size_t piece) {
  std::stringbuf target;
  {
    colourless buffer(&target);
    std::ostream out(&buffer);
    for (std::size_t i = 0; i < text.size(); i += piece) out << text.substr(i, piece);
  }
  return target.str();
}

TEST(Colourless, LeavesEverythingElseAlikeInAnyPieces) {
  const std::string in = std::string(lightgray) + clearscr + "Ann  $4995" + yellow + "\x1b[18;25H" +
                         blueback + "\xc3\xa6\x1b" + "x" + white + "Folded\x1b[0m\x1b[24;1H";
  const std::string out = std::string("\x1b[0m") + clearscr +
                          "Ann  $4995\x1b[1m\x1b[18;25H\xc3\xa6\x1bx\x1b[1mFolded\x1b[0m\x1b[24;1H";
  for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, in.size()})
    EXPECT_EQ(filtered(in, piece), out) << piece;
  // A sequence cut off by the end of the output is written as it came.
  EXPECT_EQ(filtered("ab\x1b[1;3", 2), "ab\x1b[1;3");
}

}  // namespace
}  // namespace guts
