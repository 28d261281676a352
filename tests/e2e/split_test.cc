// Standard input and output split between the terminal and a file or a
// pipe, as in `guts > game.log`, `guts | tee game.log` and `guts < answers`:
// the terminal echoes a typed line as it would for any program reading it,
// the output gets the bytes a pipe gets, drawn for the terminal that types
// the keys, then the colours reset, whichever way the game ends; and
// nothing of the line editor's drawing goes anywhere.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game.h"
#include "e2e/manners.h"
#include "e2e/terminal.h"
#include "support/bytes.h"
#include "table/layouts.h"

namespace guts::e2e {
namespace {

// A file of the test's own, gone at its end.
class scratch {
 public:
  explicit scratch(std::string_view name)
      : path_(::testing::TempDir() + "guts-" + std::to_string(getpid()) + "-" + std::string(name)) {
  }
  ~scratch() { unlink(path_.c_str()); }
  scratch(const scratch&) = delete;
  scratch& operator=(const scratch&) = delete;

  const std::string& path() const { return path_; }
  std::string read() const {
    std::ifstream f(path_, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  void write(std::string_view bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }

 private:
  std::string path_;
};

// A named pipe of the test's own, its reading end open from the start, so
// that the game can open the other end at once; gone at its end.
class pipeline {
 public:
  pipeline() : path_(::testing::TempDir() + "guts-" + std::to_string(getpid()) + "-pipe") {
    unlink(path_.c_str());
    if (mkfifo(path_.c_str(), 0600) == 0) end_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_GE(end_, 0) << path_;
  }
  ~pipeline() {
    if (end_ >= 0) close(end_);
    unlink(path_.c_str());
  }
  pipeline(const pipeline&) = delete;
  pipeline& operator=(const pipeline&) = delete;

  const std::string& path() const { return path_; }
  // Everything written into it so far.
  const std::string& read() {
    char bytes[4096];
    for (ssize_t n; end_ >= 0 && (n = ::read(end_, bytes, sizeof bytes)) > 0;)
      got_.append(bytes, static_cast<std::size_t>(n));
    return got_;
  }

 private:
  std::string path_;
  int end_ = -1;
  std::string got_;
};

// The reviewed bytes as the game draws them for the terminal that types its
// keys, of 25 rows: each table closed by a move below it, which never
// scrolls the window, in place of two line feeds.
std::string drawnforterminal() {
  std::string bytes = reviewedbytes();
  const std::string feeds = testing::visible("\n\n"), move = testing::visible("\x1b[25;1H");
  for (std::size_t at; (at = bytes.find(feeds)) != std::string::npos;)
    bytes.replace(at, feeds.size(), move);
  return bytes;
}

// The questions of a one-round game and the lines typed at them.
struct exchange {
  std::string_view question;
  std::string_view line;
};
constexpr exchange game[] = {{nameprompt, "Ann"}, {cardprompt, "y"}, {handprompt, "n"}};

// Types the lines of the game up to the question given (or all of them)
// into a game whose output is read by out, each once the game reads, when
// the terminal echoes: the output holds the question by then. The lines
// typed, as read.
std::string answer(terminal& t, const std::function<std::string()>& out,
                   std::string_view upto = {}) {
  std::string piped;
  std::size_t asked = 0;
  for (const auto& [question, line] : game) {
    const bool last = question == upto;
    EXPECT_TRUE(t.waituntil([&, question = question] {
      const std::size_t at = out().find(question, asked);
      if (at == std::string::npos || !echoes(t.settings())) return false;
      asked = at + question.size();
      return true;
    })) << "at "
        << question << "\n"
        << testing::visible(out());
    if (last) break;
    t.type(std::string(line) + "\r");
    piped += std::string(line) + "\n";
  }
  return piped;
}

TEST(Split, TypedAtTheTerminalWrittenToAFile) {
  scratch log("out.log");
  terminal t;
  launch how;
  how.output = log.path();
  t.start({GUTS_BINARY}, fakedclock(carefultime), how);
  const std::string piped = answer(t, [&] { return log.read(); });
  EXPECT_EQ(t.waitexit(), 0);
  // The terminal shows the lines as it echoed them, and nothing else.
  EXPECT_EQ(t.screen(), "Ann\ny\nn\n" + std::string(t.rows() - 3, '\n'));
  EXPECT_TRUE(same(t.settings(), t.found()));
  EXPECT_EQ(piped, reviewedinput);
  EXPECT_EQ(testing::visible(log.read()), drawnforterminal() + testing::visible(reset));
}

// A way out of a game typed at the terminal, its output into a pipe: what is
// typed at the question named, or the signal sent there.
struct pipedend {
  const char* name;
  std::string_view at;
  std::string keys;  // typed there; the signal or the hangup when empty
  int sig;           // the signal it ends by, or 0
  bool hangup;       // the terminal closed rather than a signal sent
};

void PrintTo(const pipedend& e, std::ostream* os) {
  *os << e.name;
}

class PipedEnds : public ::testing::TestWithParam<pipedend> {};

// As `guts | tee game.log`: whichever way the game ends, its last bytes put
// the terminal's own colours back, after the bytes it writes into any pipe.
TEST_P(PipedEnds, LeaveTheTerminalItsOwnColours) {
  const pipedend& e = GetParam();
  pipeline out;
  terminal t;
  launch how;
  how.output = out.path();
  t.start({GUTS_BINARY}, fakedclock(carefultime), how);
  answer(
      t, [&] { return out.read(); }, e.at);
  const std::size_t before = out.read().size();
  if (e.hangup) {
    t.hangup();
  } else if (e.keys.empty()) {
    t.signal(e.sig);
  } else {
    t.type(e.keys);
  }
  const std::optional<int> status = t.waitexit();
  // A read may see the end of the hung-up input before the signal comes.
  EXPECT_TRUE(status == (e.sig == 0 ? 0 : 128 + e.sig) || (e.hangup && status == 0));
  if (!e.hangup) {
    EXPECT_TRUE(same(t.settings(), t.found()));
  }
  const std::string& bytes = out.read();
  // The bytes drawn for the terminal up to the question, then the reset alone.
  ASSERT_GE(bytes.size(), before);
  EXPECT_TRUE(drawnforterminal().starts_with(testing::visible(bytes.substr(0, before))))
      << testing::visible(bytes);
  EXPECT_EQ(testing::visible(bytes.substr(before)), testing::visible(reset));
}

INSTANTIATE_TEST_SUITE_P(
    Split, PipedEnds,
    ::testing::Values(pipedend{"NoMoreHands", handprompt, "n\r", 0, false},
                      pipedend{"CtrlDAtTheName", nameprompt, "\x04", 0, false},
                      pipedend{"CtrlDAtTheCardQuestion", cardprompt, "\x04", 0, false},
                      pipedend{"CtrlCAtTheCardQuestion", cardprompt, "\x03", SIGINT, false},
                      pipedend{"SigtermAtTheHandQuestion", handprompt, "", SIGTERM, false},
                      pipedend{"HangupAtTheCardQuestion", cardprompt, "", SIGHUP, true}),
    [](const auto& info) { return std::string(info.param.name); });

// `guts | tee`: the game reads the terminal's keys and writes into a pipe
// that reaches the same terminal. It draws for that terminal: the screen at
// the question after the showdown is the one a game at the terminal shows,
// and so is the screen after a resize into the other layout, and nothing
// scrolls.
struct teed {
  const char* name;
  int rows, columns;      // the window at the start
  int torows, tocolumns;  // and after the resize
};

void PrintTo(const teed& w, std::ostream* os) {
  *os << w.name;
}

class Teed : public ::testing::TestWithParam<teed> {};

// Every row as it looks and where the cursor stands, at the hand question and
// after the resize; not the background, which through a pipe stays the
// console's. The question's row is told by its text alone: the line
// editor, at the terminal alone, paints the field after it in the
// question's colour.
std::vector<std::string> played(bool throughtee, const teed& w) {
  terminal t(w.rows, w.columns);
  const std::string deal = "--deal=17";
  if (throughtee) {
    t.start({"/bin/sh", "-c", "\"$0\" \"$1\" | tee /dev/null", GUTS_BINARY, deal},
            fakedclock(pinnedtime));
  } else {
    t.start({GUTS_BINARY, deal}, fakedclock(pinnedtime));
  }
  std::vector<std::string> seen;
  auto look = [&](int handrow) {
    EXPECT_TRUE(t.waitforrow(handrow, handprompt)) << t.screen();
    t.settle(milliseconds(300));
    for (int r = 1; r <= t.rows(); ++r) seen.push_back(r == handrow ? t.row(r) : ink(t, r));
    seen.push_back(std::to_string(t.cursor().first) + "," + std::to_string(t.cursor().second));
  };
  auto handrow = [](int rows) { return rows < 23 ? compactplaces.handrow : wideplaces.handrow; };
  EXPECT_TRUE(t.waitfor(nameprompt)) << t.screen();
  t.type("Ann\r");
  EXPECT_TRUE(t.waitfor(cardprompt)) << t.screen();
  t.type("y\r");
  look(handrow(w.rows));
  EXPECT_EQ(t.scrolled(), 0) << t.screen();
  t.resize(w.torows, w.tocolumns);
  look(handrow(w.torows));
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  return seen;
}

TEST_P(Teed, DrawsTheScreenOfTheTerminalItReads) {
  const std::vector<std::string> atterminal = played(false, GetParam());
  const std::vector<std::string> throughtee = played(true, GetParam());
  ASSERT_EQ(atterminal.size(), throughtee.size());
  for (std::size_t i = 0; i < atterminal.size(); ++i)
    EXPECT_EQ(throughtee[i], atterminal[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(Split, Teed,
                         ::testing::Values(teed{"Wide80x24", 24, 80, 20, 40},
                                           teed{"Compact40x20", 20, 40, 24, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Split, ReadFromAFileShownOnTheTerminal) {
  scratch input("in.txt");
  input.write(reviewedinput);
  terminal t;
  launch how;
  how.input = input.path();
  t.start({GUTS_BINARY}, fakedclock(pinnedtime), how);
  EXPECT_EQ(t.waitexit(), 0);
  // The answers are the file's, read as through a pipe: nobody typed them
  // and nothing shows them, and the terminal's settings stay untouched.
  EXPECT_TRUE(same(t.settings(), t.found()));
  EXPECT_TRUE(t.row(1).starts_with("Sam  $")) << t.screen();
  EXPECT_EQ(t.row(23), trimmed(handprompt)) << t.screen();
  EXPECT_EQ(t.scrolled(), 0);
  EXPECT_TRUE(t.row(24).starts_with("Ann leaves the table with $")) << t.screen();
  EXPECT_EQ(t.cursor(), std::make_pair(25, 1));
}

}  // namespace
}  // namespace guts::e2e
