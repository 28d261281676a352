// The game told in plain lines against the game drawn as a table: for the
// same deal and keys the plain game's money after each round is what the
// table shows on its next table, and its winners are the table's. The plain
// lines are printable text and line feeds alone.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cards/rules.h"
#include "e2e/pipes.h"
#include "round/saturating.h"

namespace guts::e2e {
namespace {

// Every seat's money, by seat number.
using seatmoney = std::array<std::int64_t, 6>;

constexpr std::array<const char*, 6> names = {"", "Ann", "Sam", "Fred", "Joe", "Englebert"};

std::int16_t seatnamed(const std::string& name) {
  for (std::int16_t s = 1; s < static_cast<std::int16_t>(names.size()); ++s)
    if (name == names[s]) return s;
  return 0;
}

// The table's text without its escape sequences.
std::string text(const std::string& drawn) {
  return std::regex_replace(drawn, std::regex("\x1b\\[[0-9;?]*[A-Za-z]"), "");
}

// The money on each table the game drew, in order: every table writes the
// name lines of all five seats, each name followed by two blanks and $.
std::vector<seatmoney> tablemoney(const std::string& text) {
  const std::regex nameline("(Ann|Sam|Fred|Joe|Englebert)  \\$(-?[0-9]+)");
  std::vector<seatmoney> tables;
  int seen = 0;
  for (std::sregex_iterator i(text.begin(), text.end(), nameline), end; i != end; ++i) {
    if (seen++ % 5 == 0) tables.emplace_back();
    tables.back()[seatnamed((*i)[1])] = std::stoll((*i)[2]);
  }
  return tables;
}

// The money of each "Money:" line of the plain game, as words write it:
// -$4,855.
std::vector<seatmoney> toldmoney(const std::string& told) {
  const std::regex seat("(Ann|Sam|Fred|Joe|Englebert) (-?)\\$([0-9]{1,3}(,[0-9]{3})*)[,.]");
  std::vector<seatmoney> rounds;
  std::istringstream lines(told);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Money: ")) continue;
    seatmoney m{};
    for (std::sregex_iterator j(line.begin(), line.end(), seat), end; j != end; ++j) {
      const std::int64_t size = std::stoll(std::regex_replace((*j)[3].str(), std::regex(","), ""));
      m[seatnamed((*j)[1])] = (*j)[2].length() > 0 ? -size : size;
    }
    rounds.push_back(m);
  }
  return rounds;
}

// The message of each showdown, in order; a comeback told in words as the
// table's message says it.
std::vector<std::string> outcomes(const std::string& out) {
  const std::regex outcome(
      "[A-Za-z]+ is the winner\\.|Re-deal\\.\\.\\.|[A-Za-z]+ will keep him honest\\.|"
      "[A-Za-z]+ comes back in against [A-Za-z]+\\.");
  const std::regex toldcomeback(" comes back in against [A-Za-z]+\\.");
  std::vector<std::string> found;
  for (std::sregex_iterator i(out.begin(), out.end(), outcome), end; i != end; ++i)
    found.push_back(std::regex_replace(i->str(), toldcomeback, " will keep him honest."));
  return found;
}

std::string played(const std::string& keys, std::int16_t deal, bool plain) {
  pipesetup setup;
  setup.options = {"--deal", std::to_string(deal), "--fast"};
  if (plain) setup.options.push_back("--plain");
  const piped run = runthroughpipes(keys, setup);
  EXPECT_EQ(run.status, 0);
  return run.output;
}

std::string repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

struct game {
  const char* name;
  std::int16_t deal;
  std::string keys;
};

TEST(Plain, TellsTheMoneyAndTheWinnersOfTheTable) {
  const game games[] = {
      {"the input ends at the name", 17, ""},
      {"the input ends at the first question", 1335, "Ann\n"},
      {"two rounds, the input ends at Another hand?", 1335, "Ann\ny\ny\nn\n"},
      {"the user folds and leaves", 2684, "Ann\nn\nn\n"},
      // Comebacks, the money and the pot stopped at the ends of their ranges
      // and, at the last, everyone out: a re-deal.
      {"sixty rounds staying in", 4, "Ann\n" + repeated("y\ny\n", 60) + "n\n"},
  };
  for (const game& g : games) {
    const std::string table = text(played(g.keys, g.deal, false));
    const std::string told = played(g.keys, g.deal, true);
    const std::vector<seatmoney> tables = tablemoney(table);
    const std::vector<seatmoney> money = toldmoney(told);
    // Two tables a round, the last perhaps cut short after its deal.
    EXPECT_EQ(money.size(), tables.size() / 2) << g.name;
    // The money after each round, less the next round's ante, is what its
    // first table shows.
    for (std::size_t r = 0; r < money.size() && 2 * (r + 1) < tables.size(); ++r) {
      for (std::size_t s = 1; s < names.size(); ++s) {
        const std::int32_t after = static_cast<std::int32_t>(money[r][s]);
        EXPECT_EQ(addmoney(after, -rules::ante), tables[2 * (r + 1)][s])
            << g.name << ": round " << r + 1 << ", " << names[s];
      }
    }
    EXPECT_EQ(outcomes(told), outcomes(table)) << g.name;
    for (const char c : told) {
      ASSERT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << g.name << ": " << int{c};
    }
  }
}

// What plain play says that the table shows or a listener could not infer,
// each in the lines around it.
TEST(Plain, SaysTheStakesTheDecisionsTheSixthCardAndTheCarriedPot) {
  const struct {
    const char* name;
    std::int16_t deal;
    std::string keys, lines;
  } games[] = {
      {"the stakes before round 1", 1335, "Ann\nn\nn\n",
       "Please enter your first name:\nEveryone starts with $5,000; the ante is $5.\nRound 1. The "
       "pot is $25.\n"},
      {"the sixth card makes a lower card wild", 17, "Ann\ny\nn\n",
       "Wild: three of clubs.\nYour hand: three of a kind, king.\n"
       "Sam stays in.\nFred stays in.\nJoe stays in.\nEnglebert stays in.\n"
       "Another card (y,N)?\nYou stay in.\nYour sixth card: two of clubs.\nWild: two of clubs.\n"
       "Ann is in: "},
      {"a fold, and a re-deal carrying the pot", 2684, "Ann\nn\ny\nn\n",
       "Another card (y,N)?\nYou fold.\nAnn folded: "},
      {"the re-deal's pot in the next round", 2684, "Ann\nn\ny\nn\n",
       "Re-deal... The pot of $25 carries over.\nMoney: Ann $4,995, Sam $4,995, Fred $4,995, "
       "Joe $4,995, Englebert $4,995.\nAnother hand? (Y,N):\nRound 2. The pot is $50.\n"},
      {"the summary names the deal", 2684, "Ann\nn\nn\n",
       "Another hand? (Y,N):\nAnn leaves the table with $4,995 after 1 round (-5); deal 2684.\n"},
  };
  for (const auto& g : games) {
    const std::string told = played(g.keys, g.deal, true);
    EXPECT_NE(told.find(g.lines), std::string::npos) << g.name << ":\n" << told;
    // The terminal or the file of answers holds them: they are not said.
    EXPECT_EQ(told.find("You answer"), std::string::npos) << g.name;
  }
}

TEST(Plain, TheLongGameReachesTheEndsOfTheRanges) {
  // The game the test above plays last, for what it covers.
  const std::string told = played("Ann\n" + repeated("y\ny\n", 60) + "n\n", 4, true);
  EXPECT_NE(told.find("The pot is $4,294,967,295."), std::string::npos);
  EXPECT_NE(told.find(" -$2,147,483,648"), std::string::npos);
  EXPECT_NE(told.find(" comes back in against "), std::string::npos);
  EXPECT_NE(told.find("Re-deal..."), std::string::npos);
  EXPECT_TRUE(
      told.ends_with("Another hand? (Y,N):\nAnn leaves the table with $2,147,483,107 after 61 "
                     "rounds (+2,147,478,107); deal 4.\n"));
}

// The words follow the locale, never the glyph set, which is the table's:
// a name in UTF-8 stays so under any glyphs, and turns to ASCII only
// outside a UTF-8 locale.
TEST(Plain, TheWordsFollowTheLocaleNotTheGlyphs) {
  const struct {
    const char* locale;
    std::vector<std::string> options;
    const char* farewell;
  } runs[] = {
      {"LC_ALL=C.UTF-8", {"-g", "ascii"}, "\nZo\xc3\xab leaves the table with "},
      {"LC_ALL=C.UTF-8", {"-g", "cp437"}, "\nZo\xc3\xab leaves the table with "},
      {"LC_ALL=C.UTF-8", {}, "\nZo\xc3\xab leaves the table with "},
      {"LC_ALL=C", {}, "\nZo? leaves the table with "},
      {"LC_ALL=C", {"-g", "unicode"}, "\nZo? leaves the table with "},
  };
  for (const auto& r : runs) {
    pipesetup setup;
    setup.options = {"--plain", "--deal", "1", "--fast"};
    setup.options.insert(setup.options.end(), r.options.begin(), r.options.end());
    setup.environment = {r.locale};
    const piped run = runthroughpipes("Zo\xc3\xab\nn\nn\n", setup);
    EXPECT_EQ(run.status, 0) << r.locale;
    const std::size_t at = run.output.rfind(r.farewell);
    EXPECT_NE(at, std::string::npos) << r.locale << ' ' << r.options.size() << ":\n" << run.output;
    EXPECT_TRUE(run.output.ends_with("; deal 1.\n")) << run.output;
  }
}

}  // namespace
}  // namespace guts::e2e
