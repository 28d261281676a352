// The table on black: on a terminal every cell the game draws, blank ones
// included, stands on the black background, whatever the terminal's own
// is; the option keeps the terminal's own, and NO_COLOR drops it unless the
// option asks for it. The shell gets its own colours back at the end.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "e2e/game.h"
#include "e2e/manners.h"
#include "e2e/pipes.h"
#include "e2e/terminal.h"

namespace guts::e2e {
namespace {

constexpr int black = 0;

// The first cell of rows 1 to 23 (or of every row of a smaller window) that
// is not on black, as "row,column", or empty when there is none.
std::string offblack(const terminal& t) {
  for (int r = 1; r <= std::min(23, t.rows()); ++r)
    for (int c = 1; c <= t.columns(); ++c)
      if (t.at(r, c).background != black)
        return std::to_string(r) + "," + std::to_string(c) + "\n" + t.screen();
  return {};
}

// Waits for the text on the row, then for the whole table to stand on black.
void onblackat(terminal& t, int row, std::string_view text) {
  ASSERT_TRUE(t.waitforrow(row, text)) << t.screen();
  ASSERT_TRUE(t.waituntil([&] { return offblack(t).empty(); })) << offblack(t);
}

TEST(Background, EveryCellOfTheTableIsBlackAtEveryTurnOfTheGame) {
  terminal t;
  startgame(t);
  onblackat(t, 1, nameprompt);
  t.type("Ann\r");
  onblackat(t, 22, cardprompt);
  // The echo of an answer, and the redraw after a resize, on black too.
  t.type("y");
  onblackat(t, 22, std::string(cardprompt) + "y");
  // The notice of a window too small, and the table once it has grown.
  t.resize(19, 70);
  onblackat(t, 1, "guts needs 40x20 or larger; the window is 70x19.");
  t.resize(30, 100);
  ASSERT_TRUE(t.waituntil([&] { return t.row(22) == std::string(cardprompt) + "y"; }))
      << t.screen();
  onblackat(t, 22, std::string(cardprompt) + "y");
  t.type("\r");
  onblackat(t, 23, handprompt);
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  // The shell's colours are its own again.
  EXPECT_EQ(t.pen().colour, -1);
  EXPECT_EQ(t.pen().background, -1);
}

// The size notice is readable on any theme: light gray on black where the
// table stands on black, and in the terminal's own colours where it keeps
// the terminal's background (-b terminal) or has no colour (NO_COLOR); and
// never in the colour of what stood on the screen before, as the yellow of
// the question for another hand. So it is when the game starts in a window
// too small and when a resize makes the window too small later; grown
// again, the table's gray is back.
TEST(Background, TheSizeNoticeIsReadableOnAnyTheme) {
  struct mode {
    std::vector<std::string> args, environment;
    int colour, background;  // of the notice
    int gray;                // the table's light gray
  };
  const mode modes[] = {
      {{}, {}, 7, black, 7},
      {{"-b", "terminal"}, {}, -1, -1, 7},
      {{}, {"NO_COLOR=1"}, -1, -1, -1},
      {{"-b", "black"}, {"NO_COLOR=1"}, 7, black, 7},
  };
  for (const mode& m : modes) {
    std::vector<std::string> argv = {GUTS_BINARY};
    argv.insert(argv.end(), m.args.begin(), m.args.end());
    std::vector<std::string> environment = fakedclock(pinnedtime);
    environment.insert(environment.end(), m.environment.begin(), m.environment.end());
    const std::string name = argv.size() > 1 ? argv[2] : m.environment.empty() ? "" : "NO_COLOR";
    terminal t(19, 70);
    t.start(argv, environment);
    const std::string notice = "guts needs 40x20 or larger; the window is ";
    auto noticed = [&](const char* size) {
      return t.waituntil([&] {
        const cell first = t.at(1, 1);
        return t.row(1) == notice + size && first.colour == m.colour &&
               first.background == m.background && !first.bold;
      });
    };
    EXPECT_TRUE(noticed("70x19.")) << name << "\n" << look(t, 1);
    t.resize(25, 80);
    ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
    EXPECT_EQ(t.at(1, 1).colour, m.gray) << name << "\n" << look(t, 1);
    t.type("Ann\r");
    ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
    t.type("n\r");
    ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
    t.resize(19, 60);
    EXPECT_TRUE(noticed("60x19.")) << name << "\n" << look(t, 1);
    t.signal(SIGTERM);
    EXPECT_EQ(t.waitexit(), 128 + SIGTERM);
  }
}

// The parameters of every SGR sequence the game wrote, one string each.
std::vector<std::string> sgrparameters(const std::string& transcript) {
  static const std::regex sgr("\x1b\\[([0-9;]*)m");
  std::vector<std::string> all;
  for (std::sregex_iterator i(transcript.begin(), transcript.end(), sgr), end; i != end; ++i)
    all.push_back((*i)[1].str());
  return all;
}

// Whether any parameter of the sequences names a colour of that kind: '3'
// the foregrounds, '4' the backgrounds.
bool names(const std::vector<std::string>& sequences, char kind) {
  const std::regex colour(std::string("(^|;)") + kind + "[0-7](;|$)");
  for (const std::string& p : sequences)
    if (std::regex_search(p, colour)) return true;
  return false;
}

struct choice {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> environment;
  bool background;
  bool foreground;
};

void PrintTo(const choice& c, std::ostream* os) {
  *os << c.name;
}

class Choices : public ::testing::TestWithParam<choice> {};

TEST_P(Choices, WriteTheBackgroundAndTheColoursAsAsked) {
  const choice& c = GetParam();
  std::vector<std::string> argv = {GUTS_BINARY};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  std::vector<std::string> environment = fakedclock(pinnedtime);
  environment.insert(environment.end(), c.environment.begin(), c.environment.end());
  terminal t;
  t.start(argv, environment);
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  t.type("Ann\r");
  ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  t.endinput();
  EXPECT_EQ(t.waitexit(), 0);
  const std::vector<std::string> sequences = sgrparameters(t.transcript());
  ASSERT_FALSE(sequences.empty());
  EXPECT_EQ(names(sequences, '4'), c.background);
  EXPECT_EQ(names(sequences, '3'), c.foreground);
}

INSTANTIATE_TEST_SUITE_P(
    Background, Choices,
    ::testing::Values(choice{"Default", {}, {}, true, true},
                      choice{"TerminalAsked", {"--background", "terminal"}, {}, false, true},
                      choice{"NoColour", {}, {"NO_COLOR=1"}, false, false},
                      choice{"NoColourButBlackAsked", {"-b", "black"}, {"NO_COLOR=1"}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Through a pipe the bytes are the console's, unless the option asks for
// black: then they are the same bytes with black added to every colour.
// Without colour, black keeps the text light: every colour is light gray on
// black, bold where the console's colour was. A row a test, so that ctest
// plays them side by side: what black makes of each SGR sequence.
struct piping {
  const char* name;
  std::vector<std::string> environment;
  const char* sgr;
  const char* into;
};

void PrintTo(const piping& p, std::ostream* os) {
  *os << p.name;
}

class Piped : public ::testing::TestWithParam<piping> {};

TEST_P(Piped, OnlyWhenAsked) {
  const piping& p = GetParam();
  const std::string answers = "Ann\ny\ny\nn\n";
  pipesetup console;
  console.time = carefultime;
  pipesetup asked = console;
  asked.options = {"--background", "black"};
  asked.environment = p.environment;
  const piped plain = runthroughpipes(answers, console);
  const piped onblack = runthroughpipes(answers, asked);
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(onblack.status, 0);
  EXPECT_FALSE(names(sgrparameters(plain.output), '4'));
  EXPECT_EQ(onblack.output, std::regex_replace(plain.output, std::regex(p.sgr), p.into));
}

INSTANTIATE_TEST_SUITE_P(Background, Piped,
                         ::testing::Values(piping{"Black", {}, "\x1b\\[([0-9;]*)m", "\x1b[$1;40m"},
                                           piping{"BlackWithoutColour",
                                                  {"NO_COLOR=1"},
                                                  "\x1b\\[([01]);3[0-7]m",
                                                  "\x1b[$1;37;40m"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace guts::e2e
