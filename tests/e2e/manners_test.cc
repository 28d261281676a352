// The game's manners toward a real terminal: keys typed while it waits stay
// unseen, a 24-row window plays like a 25-row one, a window too small waits
// to grow, the signals that end or stop it leave the terminal as it was
// found; and through pipes it writes the bytes it always wrote.
#include <gtest/gtest.h>
#include <signal.h>

#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/game.h"
#include "e2e/manners.h"
#include "e2e/pipes.h"
#include "e2e/terminal.h"
#include "support/bytes.h"
#include "table/layouts.h"
#include "terminal/anscolor.h"

namespace guts::e2e {
namespace {

TEST(Manners, TheTableOn24RowsIsTheTableOn25) {
  // The same game side by side, the user staying in for two rounds; each
  // waits for the other at every question, with the same deal.
  terminal on24(24, 80), on25(25, 80);
  terminal* both[] = {&on24, &on25};
  for (terminal* t : both) startgame(*t, carefultime);
  for (terminal* t : both) ASSERT_TRUE(t->waitfor(nameprompt)) << t->screen();
  for (terminal* t : both) t->type("Ann\r");
  for (int round = 1; round <= 2; ++round) {
    for (const auto& [row, question, answer] :
         {std::tuple{22, cardprompt, "y\r"},
          std::tuple{23, handprompt, round == 1 ? "y\r" : "n\r"}}) {
      for (terminal* t : both) ASSERT_TRUE(t->waitforrow(row, question)) << t->screen();
      EXPECT_EQ(table(on24), table(on25)) << "round " << round << ", row " << row << "\n"
                                          << on24.screen() << on25.screen();
      EXPECT_EQ(on24.cursor(), on25.cursor());
      for (terminal* t : both) t->type(answer);
    }
  }
  for (terminal* t : both) EXPECT_EQ(t->waitexit(), 0);
  // Only the line end after the summary, on the bottom row of 24.
  EXPECT_EQ(on24.scrolled(), 1);
  EXPECT_EQ(on25.scrolled(), 0);
}

TEST(Manners, KeysTypedDuringAPauseShowAfterTheirQuestionWhenTaken) {
  terminal t(24, 80);
  startgame(t, slowtime);
  firsttable(t);
  // An empty line, the answer to the card question, then the answer to the
  // hand question, its Enter still to come.
  t.type("\ry\rn");
  ASSERT_TRUE(t.waitforrow(23, std::string(handprompt) + "n")) << t.screen();
  EXPECT_EQ(t.scrolled(), 0);
  EXPECT_TRUE(t.row(1).starts_with("Sam  $")) << t.screen();
  EXPECT_NE(t.text(18, 25, 6), "Folded") << t.screen();
  // The showdown's table has no question on row 22.
  EXPECT_EQ(t.row(22), "");
  EXPECT_EQ(t.row(24), "");
  EXPECT_EQ(t.cursor(), std::make_pair(23, 23));
  t.type("\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_TRUE(same(t.settings(), t.found()));
}

// Told in plain lines, the game reads in the terminal's own line mode with
// its own echo: the settings stay as found all along, and nothing but lines
// is written.
TEST(Manners, APlainGameLeavesTheTerminalAsFound) {
  terminal t;
  t.start({GUTS_BINARY, "--plain"}, fakedclock(pinnedtime));
  ASSERT_TRUE(t.waitfor("Please enter your first name:"));
  EXPECT_TRUE(same(t.settings(), t.found()));
  t.type("Ann\r");
  ASSERT_TRUE(t.waitfor("Another card (y,N)?"));
  EXPECT_TRUE(same(t.settings(), t.found()));
  t.type("y\r");
  ASSERT_TRUE(t.waitfor("Another hand? (Y,N):"));
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_TRUE(same(t.settings(), t.found()));
  const std::string& said = t.transcript();
  EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
  // The terminal's echo says the answer; the game does not say it again.
  EXPECT_NE(said.find("Another card (y,N)?\r\ny\r\nYou stay in.\r\n"), std::string::npos) << said;
  EXPECT_NE(said.find("Money: Ann $"), std::string::npos) << said;
  EXPECT_NE(said.find("\r\nAnn leaves the table with $"), std::string::npos) << said;
}

// A signal, sent or typed, at the first question or in the pause before it.
struct ending {
  const char* name;
  int sig;
  std::string_view key;  // the key that sends it; sent with kill when empty
  bool pause;
};

void PrintTo(const ending& e, std::ostream* os) {
  *os << e.name;
}

class Endings : public ::testing::TestWithParam<ending> {};

TEST_P(Endings, ResetTheColoursLeaveTheTableAndRestoreTheTerminal) {
  const ending& e = GetParam();
  terminal t;
  waiting(t, e.pause);
  if (e.key.empty()) {
    t.signal(e.sig);
  } else {
    t.type(e.key);
  }
  EXPECT_EQ(t.waitexit(), 128 + e.sig);
  // At a question the terminal echoes the key itself, perhaps after the
  // game's last bytes.
  const std::string echo =
      e.key.empty() ? std::string() : std::string{'^', static_cast<char>(e.key[0] + '@')};
  const std::string& out = t.transcript();
  EXPECT_TRUE(out.ends_with(leavetable) ||
              (!e.pause && out.ends_with(std::string(leavetable) + echo)))
      << testing::visible(out.substr(out.size() - std::min<std::size_t>(out.size(), 40)));
  EXPECT_EQ(t.pen().colour, -1);
  EXPECT_FALSE(t.pen().bold);
  EXPECT_EQ(t.cursor().first, 24);
  EXPECT_TRUE(same(t.settings(), t.found()));
  if (e.pause) {
    EXPECT_EQ(t.row(22), "") << t.screen();
  } else {
    EXPECT_TRUE(t.row(22).starts_with(trimmed(cardprompt))) << t.screen();
  }
}

INSTANTIATE_TEST_SUITE_P(Manners, Endings,
                         ::testing::Values(ending{"CtrlCAtAQuestion", SIGINT, "\x03", false},
                                           ending{"CtrlCDuringAPause", SIGINT, "\x03", true},
                                           ending{"CtrlBackslashAtAQuestion", SIGQUIT, "\x1c",
                                                  false},
                                           ending{"SigtermAtAQuestion", SIGTERM, "", false},
                                           ending{"SigtermDuringAPause", SIGTERM, "", true},
                                           ending{"SighupAtAQuestion", SIGHUP, "", false},
                                           ending{"SighupDuringAPause", SIGHUP, "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way out of a game at a table of 80x25: the keys or the signal that
// end it, at the question named.
struct wayout {
  const char* name;
  std::string_view at;  // the question it ends at
  std::string keys;     // typed there; a signal when empty
  int sig;              // the signal, or 0
  bool summed;          // whether the summary line belongs
};

void PrintTo(const wayout& w, std::ostream* os) {
  *os << w.name;
}

class WaysOut : public ::testing::TestWithParam<wayout> {};

TEST_P(WaysOut, LeaveAFreshLineInTheDefaultColoursWithTheCursorShown) {
  const wayout& w = GetParam();
  terminal t;
  startgame(t);
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  if (w.at != nameprompt) {
    t.type("Ann\r");
    ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  }
  if (w.at == handprompt) {
    t.type("n\r");
    ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  }
  EXPECT_TRUE(t.waituntil([&] { return t.cursorvisible(); })) << "at the question";
  if (w.sig != 0) {
    t.signal(w.sig);
  } else {
    t.type(w.keys);
  }
  EXPECT_EQ(t.waitexit(), w.sig == 0 ? 0 : 128 + w.sig);
  EXPECT_EQ(t.scrolled(), 0);
  EXPECT_EQ(t.pen().colour, -1);
  EXPECT_FALSE(t.pen().bold);
  EXPECT_TRUE(t.cursorvisible());
  EXPECT_TRUE(same(t.settings(), t.found()));
  const auto [row, column] = t.cursor();
  EXPECT_EQ(column, 1);
  EXPECT_EQ(t.row(row), "") << t.screen();
  const std::string summary = t.row(row - 1);
  if (w.summed) {
    // The table stays whole above it.
    EXPECT_EQ(row, 25);
    EXPECT_TRUE(t.row(1).starts_with("Sam  $")) << t.screen();
    EXPECT_TRUE(std::regex_match(
        summary,
        std::regex(
            R"(Ann leaves the table with \$[0-9,]+ after 1 round \(([-+][0-9,]+|even)\); deal [0-9]+\.)")))
        << summary;
    EXPECT_EQ(t.at(row - 1, 1).colour, -1);
  } else {
    EXPECT_EQ(t.screen().find("leaves the table"), std::string::npos) << t.screen();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Manners, WaysOut,
    ::testing::Values(wayout{"NoMoreHands", handprompt, "n\r", 0, true},
                      wayout{"CtrlDAtTheName", nameprompt, "\x04", 0, false},
                      wayout{"CtrlDAtTheCardQuestion", cardprompt, "\x04", 0, true},
                      wayout{"CtrlDAtTheHandQuestion", handprompt, "\x04", 0, true},
                      wayout{"CtrlDAfterEditing", cardprompt, "yes\x15\x04", 0, true},
                      wayout{"Sigint", cardprompt, "", SIGINT, false},
                      wayout{"Sigterm", handprompt, "", SIGTERM, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A resize that leaves the window too small, at a question with an answer
// half typed, then back: the same screen cell by cell, the answer still
// there, the cursor after it, and the game goes on.
TEST(Manners, AResizeRedrawsTheScreenAsItWas) {
  terminal t;
  startgame(t);
  seated(t);
  t.type("yx");
  ASSERT_TRUE(t.waitforrow(22, std::string(cardprompt) + "yx")) << t.screen();
  std::vector<std::string> before;
  for (int r = 1; r <= t.rows(); ++r) before.push_back(look(t, r));
  const std::pair<int, int> cursor = t.cursor();
  t.resize(19, 70);
  ASSERT_TRUE(t.waitforrow(1, "guts needs 40x20 or larger; the window is 70x19.")) << t.screen();
  t.resize(25, 80);
  ASSERT_TRUE(t.waituntil([&] {
    std::vector<std::string> now;
    for (int r = 1; r <= t.rows(); ++r) now.push_back(look(t, r));
    return now == before && t.cursor() == cursor;
  })) << t.screen();
  EXPECT_TRUE(t.cursorvisible());
  // The line is edited on as without the resize: the user stays in.
  t.type("\x7f\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  EXPECT_NE(t.text(18, 25, 6), "Folded") << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

// Enter alone, blanks and Backspace at each question of a 24-row window:
// nothing scrolls, the question stays on its row, and the answer is the
// character left.
TEST(Manners, TypingAtAQuestionNeverMovesTheTable) {
  terminal t(24, 80);
  startgame(t);
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  const std::string stray = std::string(10, '\r') + "   x\x7f\x7f \r";
  t.type(stray + "Ann\r");
  ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  EXPECT_EQ(t.row(1).substr(0, 6), "Sam  $") << t.screen();
  for (const auto& [row, question, answer] :
       {std::tuple{22, cardprompt, "yx\x7f\r"}, std::tuple{23, handprompt, "nx\x7f\r"}}) {
    ASSERT_TRUE(t.waitforrow(row, question)) << t.screen();
    t.type(stray);
    t.type(std::string_view(answer).substr(0, 2));
    ASSERT_TRUE(t.waitforrow(row, std::string(question) + answer[0] + answer[1])) << t.screen();
    EXPECT_EQ(t.scrolled(), 0);
    EXPECT_TRUE(t.row(1).starts_with("Sam  $")) << t.screen();
    EXPECT_TRUE(t.row(row).starts_with(trimmed(question))) << t.screen();
    EXPECT_EQ(t.cursor(), std::make_pair(row, static_cast<int>(question.size()) + 3));
    t.type(std::string_view(answer).substr(2));
  }
  EXPECT_EQ(t.waitexit(), 0);
  // Backspace took the x: the user stayed in with the y.
  EXPECT_EQ(
      t.transcript().find(std::string(white) + "Folded" + std::string(wideplaces.foldblanks, ' ')),
      std::string::npos);
}

TEST(Manners, AHangupEndsTheGameBySighup) {
  for (const bool pause : {false, true}) {
    terminal t;
    waiting(t, pause);
    t.hangup();
    // A read may see the end of the input before the signal comes.
    const std::optional<int> status = t.waitexit();
    if (pause) {
      EXPECT_EQ(status, 128 + SIGHUP) << "during a pause";
    } else {
      EXPECT_TRUE(status == 128 + SIGHUP || status == 0) << "at a question";
    }
  }
}

// Ctrl-Z at the first question or in the pause before it.
class Suspend : public ::testing::TestWithParam<bool> {};

TEST_P(Suspend, StopsWithTheTerminalAsFoundAndComesBackWithTheTable) {
  const bool pause = GetParam();
  terminal t;
  waiting(t, pause);
  const std::vector<std::string> before = table(t);
  const std::pair<int, int> cursor = t.cursor();
  t.type("\x1a");
  ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "not stopped";
  EXPECT_TRUE(same(t.settings(), t.found()));
  // Colours off and the cursor below the table, for the shell.
  EXPECT_TRUE(t.waituntil([&] { return t.pen().colour == -1 && t.cursor().first == 24; }))
      << t.screen();
  // The shell writes over the screen while the game is stopped.
  t.show("\r\n[1]+  Stopped                 guts\r\n$ fg\r\nguts\r\n");
  t.signal(SIGCONT);
  ASSERT_TRUE(t.waituntil([&] { return t.state() != 'T' && !same(t.settings(), t.found()); }))
      << "the game's settings after it went on";
  EXPECT_FALSE(echoes(t.settings()));
  EXPECT_EQ(t.settings().c_iflag & IXON, 0u);
  if (pause) {
    ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  } else {
    ASSERT_TRUE(t.waituntil([&] { return table(t) == before && t.cursor() == cursor; }))
        << t.screen();
  }
  EXPECT_EQ(t.screen().find("Stopped"), std::string::npos) << t.screen();
  EXPECT_TRUE(t.row(1).starts_with("Sam  $")) << t.screen();
  t.type("n\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_TRUE(same(t.settings(), t.found()));
}

INSTANTIATE_TEST_SUITE_P(Manners, Suspend, ::testing::Values(false, true), [](const auto& info) {
  return info.param ? "DuringAPause" : "AtAQuestion";
});

// The terminal's flow control is off while the game holds it, so that a
// stray Ctrl-S is a key like any other and never stops the screen, and on
// again once the game is over.
TEST(Manners, CtrlSNeverStopsTheScreen) {
  terminal t;
  launch how;
  how.stty = [](termios& s) { s.c_iflag |= IXON | IXOFF; };
  t.start({GUTS_BINARY}, fakedclock(pinnedtime), how);
  seated(t);
  EXPECT_EQ(t.settings().c_iflag & IXON, 0u);
  EXPECT_NE(t.settings().c_iflag & IXOFF, 0u);
  t.type("\x13");
  t.type("n\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_NE(t.settings().c_iflag & IXON, 0u);
  EXPECT_TRUE(same(t.settings(), t.found()));
}

TEST(Manners, ASmallWindowWaitsToGrowThenPlays) {
  terminal t(19, 80);
  startgame(t);
  ASSERT_TRUE(t.waitforrow(1, "guts needs 40x20 or larger; the window is 80x19.")) << t.screen();
  EXPECT_EQ(t.screen().find("Please"), std::string::npos);
  t.resize(25, 80);
  ASSERT_TRUE(t.waitforrow(1, nameprompt)) << t.screen();
  EXPECT_EQ(t.row(1), trimmed(nameprompt));
  EXPECT_EQ(t.screen().find("guts needs"), std::string::npos) << t.screen();
  EXPECT_EQ(t.cursor(), std::make_pair(1, 31));
  t.type("Ann\r");
  ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  t.type("n\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

// In a window narrower than its line the notice breaks at its blanks, never
// inside a word, at the start and after a resize alike; a line as wide as
// the window takes it whole.
TEST(Manners, ANarrowWindowsNoticeBreaksAtBlanks) {
  terminal t(20, 30);
  startgame(t);
  auto noticed = [&](std::string_view first, std::string_view second) {
    return t.waituntil([&] { return t.row(1) == first && t.row(2) == second && t.row(3).empty(); });
  };
  EXPECT_TRUE(noticed("guts needs 40x20 or larger;", "the window is 30x20.")) << t.screen();
  t.resize(25, 80);
  ASSERT_TRUE(t.waitforrow(1, nameprompt)) << t.screen();
  t.resize(20, 27);
  EXPECT_TRUE(noticed("guts needs 40x20 or larger;", "the window is 27x20.")) << t.screen();
  t.resize(20, 31);
  EXPECT_TRUE(noticed("guts needs 40x20 or larger; the", "window is 31x20.")) << t.screen();
  t.signal(SIGTERM);
  EXPECT_EQ(t.waitexit(), 128 + SIGTERM);
}

TEST(Manners, ANarrowWindowWaitsUntilInterrupted) {
  terminal t(30, 39);
  startgame(t);
  // Two rows at 39 columns: "is 39x30." on the second.
  ASSERT_TRUE(t.waitforrow(1, "guts needs 40x20 or larger; the window")) << t.screen();
  ASSERT_TRUE(t.waitforrow(2, "is 39x30.")) << t.screen();
  t.type("\x03");
  EXPECT_EQ(t.waitexit(), 128 + SIGINT);
  EXPECT_EQ(t.cursor(), std::make_pair(3, 1));
  EXPECT_TRUE(same(t.settings(), t.found()));
}

TEST(Manners, ThroughPipesTheBytesAreTheReviewedOnes) {
  EXPECT_EQ(testing::visible(throughpipes(std::string(reviewedinput))), reviewedbytes());
}

}  // namespace
}  // namespace guts::e2e
