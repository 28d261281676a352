/*
 * Checks withoutcolours by exact comparison, one whole sequence at a time.
 */
#include "terminal/colourless.h"

#include <gtest/gtest.h>

namespace guts {
namespace {

TEST(Colourless, TakesTheColoursOutOfEverySgrSequence) {
  struct sequence {
    std::string_view in, out;
  };
  // 38, 39, 48 and a lone 4 lie just outside the colours and stay. In the last case the empty
  // first parameter is kept, so the reset it stands for remains.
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

}  // namespace
}  // namespace guts
