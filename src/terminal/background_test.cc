/*
 * Checks withblack by exact comparison of whole sequences, and backdropnamed with both names and
 * some near misses.
 */
#include "terminal/background.h"

#include <gtest/gtest.h>

namespace guts {
namespace {

TEST(Background, BlackGoesLastInEverySgrSequence) {
  struct sequence {
    std::string_view in, out;
  };
  // An empty list gains an explicit 0 before the 40, while an empty first parameter, as in
  // "\x1b[;31m", stays empty.
  constexpr sequence sequences[] = {
      {"\x1b[0;37m", "\x1b[0;37;40m"}, {"\x1b[1;33m", "\x1b[1;33;40m"}, {"\x1b[0m", "\x1b[0;40m"},
      {"\x1b[m", "\x1b[0;40m"},        {"\x1b[1m", "\x1b[1;40m"},       {"\x1b[44m", "\x1b[44;40m"},
      {"\x1b[;31m", "\x1b[;31;40m"},
  };
  for (const auto& s : sequences) EXPECT_EQ(withblack(s.in), s.out) << s.in.substr(1);
}

TEST(Background, IsNamedAsTheCommandLineNamesIt) {
  EXPECT_EQ(backdropnamed("black"), backdrop::black);
  EXPECT_EQ(backdropnamed("terminal"), backdrop::terminal);
  // The match is exact: another case, a longer word or a cut one names nothing.
  for (std::string_view other : {"", "Black", "white", "blackx", "termina"})
    EXPECT_EQ(backdropnamed(other), std::nullopt) << other;
}

}  // namespace
}  // namespace guts
