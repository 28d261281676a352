// The game under job control as shells and terminal multiplexers give it: a
// stopped game continued in the background, brought back to the foreground
// however it got there; a game that leads its own session, whose stops the
// system discards; signals ignored from the start; Ctrl-Z again and again.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/game.h"
#include "e2e/manners.h"
#include "e2e/terminal.h"
#include "support/bytes.h"

namespace guts::e2e {
namespace {

// What a shell writes when its job stops, and after `bg`.
constexpr std::string_view stopped = "\r\n[1]+  Stopped                 guts\r\n$ ";
constexpr std::string_view backgrounded = "bg\r\n[1]+ guts &\r\n$ ";

// How the game was stopped: Ctrl-Z, or kill -STOP, which no handler sees.
struct stop {
  const char* name;
  bool key;
  bool pause;  // in the pause before the first question, or at it
};

void PrintTo(const stop& s, std::ostream* os) {
  *os << s.name;
}

// A stopped game continued by `bg`, after the shell's lines: in the
// background it stops again before it draws or reads.
void continuedinthebackground(terminal& t) {
  t.show(stopped);
  t.show(backgrounded);
  t.settle(milliseconds{50});
  const std::size_t written = t.transcript().size();
  t.signal(SIGCONT);
  ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "running in the background";
  EXPECT_EQ(t.transcript().size(), written) << testing::visible(t.transcript().substr(written));
}

class Background : public ::testing::TestWithParam<stop> {};

// Stopped, `bg`, then `fg` as bash does them: the shell takes the terminal
// with its own settings, continues the game in the background, and at `fg`
// gives it the foreground, continuing it only if it is stopped.
TEST_P(Background, StopsBeforeTouchingTheTerminalAndComesBackWhole) {
  const stop& s = GetParam();
  terminal t;
  waiting(t, s.pause);
  const std::vector<std::string> before = table(t);
  const std::pair<int, int> cursor = t.cursor();
  if (s.key) {
    t.type("\x1a");
  } else {
    t.signal(SIGSTOP);
  }
  ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "not stopped";
  t.foreground(false);
  t.setsettings(t.found());
  continuedinthebackground(t);
  EXPECT_TRUE(same(t.settings(), t.found()));
  t.show("fg\r\nguts\r\n");
  t.foreground(true);
  if (t.state() == 'T') t.signal(SIGCONT);
  ASSERT_TRUE(t.waituntil([&] { return !same(t.settings(), t.found()); }))
      << "the game's settings after fg";
  EXPECT_FALSE(echoes(t.settings()));
  if (s.pause) {
    ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  } else {
    ASSERT_TRUE(t.waituntil([&] { return table(t) == before && t.cursor() == cursor; }))
        << t.screen();
  }
  EXPECT_EQ(t.screen().find("Stopped"), std::string::npos) << t.screen();
  // The next key is the game's: in its field, not echoed by the terminal.
  t.type("n");
  ASSERT_TRUE(t.waitforrow(22, std::string(cardprompt) + "n")) << t.screen();
  t.type("\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_TRUE(same(t.settings(), t.found()));
}

INSTANTIATE_TEST_SUITE_P(Jobs, Background,
                         ::testing::Values(stop{"CtrlZAtAQuestion", true, false},
                                           stop{"CtrlZDuringAPause", true, true},
                                           stop{"SigstopAtAQuestion", false, false},
                                           stop{"SigstopDuringAPause", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Started in the background, as by `guts &`, the game stops before it
// writes a byte or takes the terminal's settings; brought to the foreground
// it starts as it would have there.
TEST(Jobs, StartedInTheBackgroundItWaitsForTheForeground) {
  terminal t;
  launch background;
  background.background = true;
  t.start({GUTS_BINARY}, fakedclock(pinnedtime), background);
  ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "not stopped";
  t.settle(milliseconds{50});
  EXPECT_EQ(t.transcript(), "");
  EXPECT_TRUE(same(t.settings(), t.found()));
  t.foreground(true);
  t.signal(SIGCONT);
  ASSERT_TRUE(t.waitforrow(1, nameprompt)) << t.screen();
  EXPECT_FALSE(echoes(t.settings()));
  t.type("Ann\r");
  ASSERT_TRUE(t.waitforrow(22, std::string(cardprompt))) << t.screen();
  t.type("n\rn\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_TRUE(same(t.settings(), t.found()));
}

// `kill %1` on a stopped game, as bash does it: SIGTERM, then SIGCONT. The
// game ends in the background, where it has no terminal settings to put
// back (the shell has its own there already), instead of stopping again
// for trying.
TEST(Jobs, KilledWhileStoppedItEndsInTheBackground) {
  terminal t;
  startgame(t);
  seated(t);
  t.type("\x1a");
  ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "not stopped";
  t.foreground(false);
  t.setsettings(t.found());
  t.show(stopped);
  t.signal(SIGTERM);
  t.signal(SIGCONT);
  EXPECT_EQ(t.waitexit(), 128 + SIGTERM) << "state " << t.state();
  EXPECT_TRUE(same(t.settings(), t.found()));
}

// A file of answers of the test's own, gone at its end.
class answersfile {
 public:
  answersfile() { std::ofstream(path) << reviewedinput; }
  ~answersfile() { unlink(path.c_str()); }
  answersfile(const answersfile&) = delete;
  answersfile& operator=(const answersfile&) = delete;

  const std::string path = ::testing::TempDir() + "guts-jobs-" + std::to_string(getpid());
};

// Answers read from a file, the table on the terminal, as in `guts <
// answers`: stopped in a pause and continued in the background, the game
// stops again before it draws; brought back with fg, the table is drawn
// again over what the shell wrote, as when the game reads the terminal.
TEST(Jobs, ReadFromAFileItWaitsInTheBackgroundAndComesBackWhole) {
  const answersfile answers;
  terminal t;
  launch how;
  how.input = answers.path;
  t.start({GUTS_BINARY}, fakedclock(slowtime), how);
  // The first table, then the pause before the first question.
  constexpr std::string_view closing = "\x1b[25;1H";
  ASSERT_TRUE(t.waituntil([&] {
    return t.row(1).starts_with("Sam  $") && t.transcript().ends_with(closing);
  })) << t.screen();
  const std::vector<std::string> before = table(t);
  t.type("\x1a");
  ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "not stopped";
  t.foreground(false);
  continuedinthebackground(t);
  t.show("fg\r\nguts\r\n");
  t.foreground(true);
  t.signal(SIGCONT);
  EXPECT_TRUE(t.waituntil([&] {
    return table(t) == before && t.screen().find("Stopped") == std::string::npos;
  })) << t.screen();
  EXPECT_EQ(t.waitexit(), 0);
}

// Started in the background with its answers from a file, as by `guts <
// answers &`, the game stops before it writes a byte to the terminal, and
// plays once brought to the foreground.
TEST(Jobs, StartedInTheBackgroundReadingAFileWaitsForTheForeground) {
  const answersfile answers;
  terminal t;
  launch how;
  how.input = answers.path;
  how.background = true;
  t.start({GUTS_BINARY}, fakedclock(pinnedtime), how);
  ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "not stopped";
  t.settle(milliseconds{50});
  EXPECT_EQ(testing::visible(t.transcript()), "");
  t.foreground(true);
  t.signal(SIGCONT);
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_TRUE(t.row(1).starts_with("Sam  $")) << t.screen();
  EXPECT_TRUE(same(t.settings(), t.found()));
}

// The bytes written since the given length of the transcript.
std::string since(const terminal& t, std::size_t from) {
  return t.transcript().substr(from);
}

// Leading its own session, as in `tmux new-session guts`, the game's stop
// is discarded and no continue follows: it takes its settings and its
// screen back at once and plays on.
TEST(Jobs, ALeaderOfItsSessionKeepsItsTerminalAfterCtrlZ) {
  terminal t;
  launch leader;
  leader.leader = true;
  t.start({GUTS_BINARY}, fakedclock(pinnedtime), leader);
  seated(t);
  const std::size_t from = t.transcript().size();
  t.type("\x1a");
  ASSERT_TRUE(t.waituntil([&] {
    const std::string out = since(t, from);
    const std::size_t left = out.find(leavetable);
    return left != std::string::npos && out.find("\x1b[2J", left) != std::string::npos &&
           !same(t.settings(), t.found());
  })) << "the screen and the settings taken back\n"
      << testing::visible(since(t, from));
  EXPECT_FALSE(echoes(t.settings()));
  EXPECT_NE(t.state(), 'T');
  t.type("y");
  ASSERT_TRUE(t.waitforrow(22, std::string(cardprompt) + "y")) << t.screen();
  EXPECT_EQ(t.row(24), "") << t.screen();
  t.type("\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  EXPECT_EQ(t.scrolled(), 0);
  EXPECT_TRUE(t.row(1).starts_with("Sam  $")) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_TRUE(same(t.settings(), t.found()));
}

// The notice of a window too small at the start stands alone again after a
// continue, with whatever the shell wrote gone.
TEST(Jobs, TheSizeNoticeAtTheStartIsRedrawnAfterAContinue) {
  terminal t(13, 70);
  startgame(t);
  constexpr std::string_view notice =
      "guts needs 40x18 or 60x14 or larger; the window is 70x13. Ctrl-C ends";
  ASSERT_TRUE(t.waitforrow(1, notice)) << t.screen();
  t.type("\x1a");
  ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "not stopped";
  t.show(stopped);
  t.show("fg\r\nguts\r\n");
  t.signal(SIGCONT);
  ASSERT_TRUE(t.waituntil([&] {
    return t.row(1) == notice && t.screen().find("Stopped") == std::string::npos;
  })) << t.screen();
  t.resize(25, 80);
  ASSERT_TRUE(t.waitforrow(1, nameprompt)) << t.screen();
  t.endinput();
  EXPECT_EQ(t.waitexit(), 0);
}

// A second Ctrl-Z, after the game went on from the first, leaves the
// terminal exactly as the first did: the same bytes, the same settings.
TEST(Jobs, EveryCtrlZLeavesTheTerminalAsTheFirst) {
  terminal t;
  startgame(t);
  seated(t);
  std::vector<std::string> left;
  for (int time = 1; time <= 2; ++time) {
    const std::size_t from = t.transcript().size();
    t.type("\x1a");
    ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "not stopped, time " << time;
    t.settle(milliseconds{50});
    EXPECT_TRUE(same(t.settings(), t.found())) << "time " << time;
    EXPECT_EQ(t.pen().colour, -1);
    EXPECT_TRUE(t.cursorvisible());
    EXPECT_EQ(t.cursor(), std::make_pair(24, 1));
    left.push_back(since(t, from));
    t.signal(SIGCONT);
    ASSERT_TRUE(t.waituntil([&] { return !same(t.settings(), t.found()); })) << "time " << time;
    ASSERT_TRUE(t.waituntil([&] { return t.cursor() == std::make_pair(22, 22); })) << t.screen();
  }
  EXPECT_EQ(testing::visible(left[0]), testing::visible(left[1]));
  EXPECT_EQ(left[0], leavetable);
  t.type("n\rn\r");
  EXPECT_EQ(t.waitexit(), 0);
}

// Signals ignored when the game starts, as nohup ignores SIGHUP and a shell
// without job control SIGINT for a job in the background, stay ignored.
struct ignored {
  const char* name;
  int sig;
};

void PrintTo(const ignored& i, std::ostream* os) {
  *os << i.name;
}

class Ignored : public ::testing::TestWithParam<ignored> {};

TEST_P(Ignored, StaysIgnored) {
  const int sig = GetParam().sig;
  terminal t;
  launch ignoring;
  ignoring.ignoring = {sig};
  t.start({GUTS_BINARY}, fakedclock(pinnedtime), ignoring);
  seated(t);
  t.signal(sig);
  t.type("n\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.signal(sig);
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_TRUE(same(t.settings(), t.found()));
}

INSTANTIATE_TEST_SUITE_P(Jobs, Ignored,
                         ::testing::Values(ignored{"Sighup", SIGHUP}, ignored{"Sigint", SIGINT},
                                           ignored{"Sigquit", SIGQUIT},
                                           ignored{"Sigterm", SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wait of the tests ends once the program has ended, even when a process
// it left behind holds the terminal open; without that it would run out its
// time, here an hour, and the test's own timeout would fail it.
TEST(Terminal, AWaitEndsOnceTheProgramHasEnded) {
  terminal t;
  t.start({"/bin/sh", "-c", "trap '' HUP; sleep 200 & echo \"left $!\"; exit 0"});
  ASSERT_TRUE(t.waitfor("left ")) << t.screen();
  EXPECT_FALSE(t.waitfor("never", std::chrono::hours{1}));
  EXPECT_EQ(t.waitexit(), 0);
  const std::string shown = t.row(1);
  const pid_t left = std::stoi(shown.substr(shown.find(' ') + 1));
  ASSERT_GT(left, 0);
  kill(left, SIGKILL);
}

}  // namespace
}  // namespace guts::e2e
