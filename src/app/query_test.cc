#include "app/query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace guts {
namespace {

// Over settings that differ from every default, as the options' tests read.
settings defaults() {
  settings game;
  game.glyphs = glyphset::cp437;
  game.colour = false;
  return game;
}

TEST(Query, SetsWhatItNamesOverTheDefaults) {
  struct line {
    query values;
    std::optional<std::int16_t> deal;
    bool fast;
    glyphset glyphs;
    bool odds;
  };
  const line lines[] = {
      {{}, std::nullopt, false, glyphset::cp437, false},
      {{"17", "1", "ascii", "1"}, 17, true, glyphset::ascii, true},
      {{"0", "0", "unicode", "0"}, 0, false, glyphset::unicode, false},
      {{"5002", "", std::nullopt, ""}, 5002, true, glyphset::cp437, true},
      {{"0017", std::nullopt, std::nullopt, std::nullopt}, 17, false, glyphset::cp437, false},
  };
  for (const auto& l : lines) {
    const request page = fromquery(l.values, defaults());
    const std::string shown = l.values.deal.value_or("no deal");
    EXPECT_EQ(page.problem, "") << shown;
    EXPECT_EQ(page.game.deal, l.deal) << shown;
    EXPECT_EQ(page.game.fast, l.fast) << shown;
    EXPECT_EQ(page.game.glyphs, l.glyphs) << shown;
    EXPECT_EQ(page.game.odds, l.odds) << shown;
    EXPECT_FALSE(page.game.colour) << shown;
  }
}

// A value the command line refuses is refused in the command line's words.
TEST(Query, RefusesWhatTheOptionsRefuseInTheirWords) {
  struct line {
    query values;
    std::vector<std::string> args;
  };
  const line lines[] = {
      {{"bad", std::nullopt, std::nullopt, std::nullopt}, {"--deal", "bad"}},
      {{"5003", std::nullopt, std::nullopt, std::nullopt}, {"--deal", "5003"}},
      {{"", std::nullopt, std::nullopt, std::nullopt}, {"--deal", ""}},
      {{"-1", std::nullopt, std::nullopt, std::nullopt}, {"--deal", "-1"}},
      {{"17", std::nullopt, "latin1", std::nullopt}, {"--glyphs", "latin1"}},
      {{std::nullopt, std::nullopt, "ASCII", std::nullopt}, {"--glyphs", "ASCII"}},
  };
  for (auto l : lines) {
    const request page = fromquery(l.values, defaults());
    l.args.insert(l.args.begin(), "guts");
    std::vector<char*> argv;
    for (auto& a : l.args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const invocation run = readoptions(static_cast<int>(l.args.size()), argv.data(), defaults());
    EXPECT_NE(page.problem, "") << l.args[2];
    EXPECT_TRUE(run.err.starts_with("guts: " + page.problem + "\n")) << run.err;
  }
  EXPECT_EQ(fromquery({"bad", std::nullopt, std::nullopt, std::nullopt}, defaults()).problem,
            "the deal must be a number from 0 to 5002, not 'bad'");
}

TEST(Query, SwitchesAreOneOrZero) {
  EXPECT_EQ(fromquery({std::nullopt, "yes", std::nullopt, std::nullopt}, defaults()).problem,
            "fast must be 1 or 0, not 'yes'");
  EXPECT_EQ(fromquery({std::nullopt, std::nullopt, std::nullopt, "2"}, defaults()).problem,
            "odds must be 1 or 0, not '2'");
}

}  // namespace
}  // namespace guts
