// The game with --odds against the game without: the same bytes but for one
// line of odds before every "Another card", on the table and in plain play.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2e/pipes.h"

namespace guts::e2e {
namespace {

std::string played(const std::string& keys, bool plain, bool odds) {
  pipesetup setup;
  setup.options = {"--deal", "4", "--fast"};
  if (plain) setup.options.push_back("--plain");
  if (odds) setup.options.push_back("--odds");
  const piped run = runthroughpipes(keys, setup);
  EXPECT_EQ(run.status, 0);
  return run.output;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Some twenty rounds of deal 4, the user staying in and folding by turns.
TEST(Odds, TheSameGameButTheOddsLines) {
  std::string keys = "Ann\n";
  for (int r = 0; r < 24; ++r) keys += r % 3 == 2 ? "n\ny\n" : "y\ny\n";
  keys += "y\nn\n";
  const std::string line =
      "Staying in wins (100|[1-9]?[0-9])% of the time, worth "
      "([+-]\\$[1-9][0-9]{0,2}(,[0-9]{3})*|\\$0) against folding\\.";
  const struct {
    bool plain;
    std::string before;  // what stands before the line
    std::string after;   // and after it, in either game
    std::string question;
  } views[] = {
      {true, "", "\n", "Another card (y,N)?\n"},
      // The table's odds in a colour of their own, light gray.
      {false, "\x1b\\[0;37m\x1b\\[20;1H", "", "\x1b[22;1H Another card (y,N)? "},
  };
  for (const auto& v : views) {
    const std::string without = played(keys, v.plain, false);
    const std::string with = played(keys, v.plain, true);
    const std::regex odds(v.before + line + v.after);
    EXPECT_EQ(std::regex_replace(with, odds, ""), without) << (v.plain ? "plain" : "table");
    const auto lines =
        std::distance(std::sregex_iterator(with.begin(), with.end(), odds), std::sregex_iterator());
    EXPECT_EQ(static_cast<std::size_t>(lines), count(without, v.question));
    EXPECT_GT(lines, 20);
    EXPECT_EQ(count(with, v.question + "Staying"), 0u) << "an odds line after its question";
  }
}

}  // namespace
}  // namespace guts::e2e
