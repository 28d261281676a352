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

// An address's values of deal, fast, glyphs and odds, and of nothing else.
struct address {
  std::optional<std::string> deal, fast, glyphs, odds;
};

address current;  // the address read

request read(const address& a) {
  current = a;
  return fromquery(
      [](std::string_view name) -> std::optional<std::string> {
        if (name == "deal") return current.deal;
        if (name == "fast") return current.fast;
        if (name == "glyphs") return current.glyphs;
        if (name == "odds") return current.odds;
        ADD_FAILURE() << "the address was asked for " << name;
        return std::nullopt;
      },
      defaults());
}

// The names of the options the address named.
std::vector<std::string_view> named(const request& page) {
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < optiontable.size(); ++i)
    if (page.named[i]) names.push_back(optiontable[i].name);
  return names;
}

TEST(Query, SetsWhatItNamesOverTheDefaults) {
  struct line {
    address values;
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
    const request page = read(l.values);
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
    address values;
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
    const request page = read(l.values);
    l.args.insert(l.args.begin(), "guts");
    std::vector<char*> argv;
    for (auto& a : l.args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const invocation run = readoptions(static_cast<int>(l.args.size()), argv.data(), defaults());
    EXPECT_NE(page.problem, "") << l.args[2];
    EXPECT_TRUE(run.err.starts_with("guts: " + page.problem + "\n")) << run.err;
  }
  EXPECT_EQ(read({"bad", std::nullopt, std::nullopt, std::nullopt}).problem,
            "the deal must be a number from 0 to 5002, not 'bad'");
}

TEST(Query, SwitchesAreOneOrZero) {
  EXPECT_EQ(read({std::nullopt, "yes", std::nullopt, std::nullopt}).problem,
            "fast must be 1 or 0, not 'yes'");
  EXPECT_EQ(read({std::nullopt, std::nullopt, std::nullopt, "2"}).problem,
            "odds must be 1 or 0, not '2'");
  // Shown as every value the game names: what is not printable text as ?.
  EXPECT_EQ(read({std::nullopt, "1\x1b[2J\xff", std::nullopt, std::nullopt}).problem,
            "fast must be 1 or 0, not '1?[2J?'");
}

// The address names the options it gives, and the game reads only the
// page's options from it: an address that names every option sets no other.
TEST(Query, NamesWhatItGaveAndReadsOnlyThePagesOptions) {
  EXPECT_EQ(named(read({"17", std::nullopt, "ascii", std::nullopt})),
            (std::vector<std::string_view>{"deal", "glyphs"}));
  EXPECT_TRUE(names(read({std::nullopt, "0", std::nullopt, std::nullopt}), "fast"));
  EXPECT_FALSE(names(read({std::nullopt, "0", std::nullopt, std::nullopt}), "odds"));
  const request all = fromquery(
      [](std::string_view name) -> std::optional<std::string> {
        if (name == "glyphs") return "ascii";
        if (name == "background") return "black";
        return "1";
      },
      defaults());
  EXPECT_EQ(all.problem, "");
  EXPECT_EQ(named(all), (std::vector<std::string_view>{"deal", "fast", "glyphs", "odds"}));
  EXPECT_FALSE(all.game.plain);
  EXPECT_EQ(all.game.background, defaults().background);
}

}  // namespace
}  // namespace guts
