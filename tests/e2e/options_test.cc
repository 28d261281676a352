// The real binary's options and environment: the command lines that end at
// once, numbered and hurried deals, the glyph sets and the locale, NO_COLOR,
// and a terminal that cannot place the cursor, which plays plain.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "e2e/game.h"
#include "e2e/pipes.h"
#include "e2e/terminal.h"
#include "platform/glyphs.h"

namespace guts::e2e {
namespace {

// The user stays in, then declines another hand.
constexpr std::string_view oneround = "Ann\ny\nn\n";

struct ended {
  std::string out, err;
  int status = -1;
};

std::string readall(int fd) {
  std::string s;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    s.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return s;
}

// Where standard output goes: a pipe the test reads; /dev/full, which fails
// every write for want of space; or a pipe whose reader has gone, with
// SIGPIPE ignored.
enum class into { pipe, full, gone };

// Runs the game with those options and input (none by default), its two
// output streams apart; the little they hold fits the pipes until it ends.
ended runwith(const std::vector<std::string>& options, std::string_view input = {},
              into where = into::pipe) {
  std::vector<std::string> args = {GUTS_BINARY};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<std::string> env = environmentwith({"LC_ALL=C.UTF-8", "TERM=xterm"});
  std::vector<char*> argv = pointers(args), envp = pointers(env);
  int in[2], out[2], err[2];
  EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
  EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
  EXPECT_EQ(pipe2(err, O_CLOEXEC), 0);
  EXPECT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(in[1]);
  if (where == into::gone) {
    close(out[0]);
    out[0] = open("/dev/null", O_RDONLY | O_CLOEXEC);
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    if (where == into::full) {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, STDOUT_FILENO);
    } else {
      dup2(out[1], STDOUT_FILENO);
    }
    if (where == into::gone) signal(SIGPIPE, SIG_IGN);
    dup2(err[1], STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  ended run;
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  run.out = readall(out[0]);
  run.err = readall(err[0]);
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return run;
}

std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> all;
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t end = s.find('\n', at);
    all.push_back(s.substr(at, end - at));
    at = end == std::string::npos ? s.size() : end + 1;
  }
  return all;
}

constexpr std::string_view usageline = "usage: guts ";

TEST(Invocation, CommandLinesThatEndAtOnce) {
  struct line {
    std::vector<std::string> args;
    int status;
    std::string_view named;  // in the message of a usage error
  };
  const line table[] = {
      {{"-h"}, 0, ""},
      {{"--help"}, 0, ""},
      {{"-V"}, 0, ""},
      {{"--version"}, 0, ""},
      {{"foo"}, 64, "foo"},
      {{"-x"}, 64, "-x"},
      {{"--deal"}, 64, "--deal"},
      {{"--deal", "5003"}, 64, "5003"},
      {{"--deal", "-1"}, 64, "-1"},
      {{"--deal", "x"}, 64, "'x'"},
      {{"-f", "--glyphs", "latin1"}, 64, "latin1"},
      // Arguments show as names do: no escape reaches the terminal.
      {{"\x1b[2J"}, 64, "'?[2J'"},
      {{"--fast=yes"}, 64, "--fast takes no argument"},
  };
  for (const auto& l : table) {
    const std::string shown = l.args.back();
    const ended run = runwith(l.args);
    EXPECT_EQ(run.status, l.status) << shown;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << shown;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << shown;
    if (l.status != 0) {
      // One line naming the problem, then the usage, and nothing on the screen.
      EXPECT_EQ(run.out, "") << shown;
      const auto err = lines(run.err);
      ASSERT_EQ(err.size(), 2u) << run.err;
      EXPECT_TRUE(err[0].starts_with("guts: ")) << err[0];
      EXPECT_NE(err[0].find(l.named), std::string::npos) << err[0];
      EXPECT_TRUE(err[1].starts_with(usageline)) << err[1];
    } else if (shown.ends_with("h") || shown.ends_with("help")) {
      EXPECT_EQ(run.err, "") << shown;
      EXPECT_TRUE(run.out.starts_with(usageline)) << run.out;
      for (std::string_view option :
           {"--deal", "--fast", "--glyphs", "--help", "--plain", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    } else {
      EXPECT_EQ(run.err, "") << shown;
      EXPECT_EQ(run.out, "guts " GUTS_VERSION "\n");
    }
  }
}

// Output that cannot be written ends the game with one line saying so and a
// failure, as the GNU tools do; a reader that has gone ends it quietly.
TEST(Invocation, OutputThatCannotBeWritten) {
  struct outcome {
    std::vector<std::string> args;
    std::string_view input;
    into where;
    int status;
    std::string_view err;
  };
  const outcome table[] = {
      {{"--deal", "17"}, oneround, into::full, 1, "guts: write error: No space left on device\n"},
      {{"--help"}, "", into::full, 1, "guts: write error: No space left on device\n"},
      {{"--version"}, "", into::full, 1, "guts: write error: No space left on device\n"},
      {{"--deal", "17"}, oneround, into::gone, 0, ""},
      {{"--help"}, "", into::gone, 0, ""},
  };
  for (const outcome& o : table) {
    const ended run = runwith(o.args, o.input, o.where);
    EXPECT_EQ(run.status, o.status) << o.args[0] << (o.where == into::full ? " full" : " gone");
    EXPECT_EQ(run.err, o.err) << o.args[0] << (o.where == into::full ? " full" : " gone");
  }
}

// The faked clock of a start whose count is that deal: a second of the same
// day as the pinned time, ten times fast.
std::string clockofdeal(std::int16_t deal) {
  constexpr std::time_t pinned = 1797940800;  // its count is 2684
  const std::time_t t = pinned - 2684 + deal;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[64];
  std::strftime(text, sizeof text, "@%Y-%m-%d %H:%M:%S x10", &utc);
  return text;
}

// A whole round through pipes, the clock read carefully.
std::string round(std::vector<std::string> options, std::vector<std::string> environment = {},
                  const std::string& time = carefultime) {
  pipesetup setup;
  setup.time = time.c_str();
  setup.options = std::move(options);
  setup.environment = std::move(environment);
  const piped run = runthroughpipes(oneround, setup);
  EXPECT_EQ(run.status, 0);
  return run.output;
}

// A game whose options or environment change nothing but the deal: its bytes
// are those of the game without options at the clock of that deal. A row a
// test, so that ctest plays them side by side.
struct twin {
  const char* name;
  std::vector<std::string> options, environment;
  std::int16_t clock;  // the count of the clock of the game without options
};

void PrintTo(const twin& t, std::ostream* os) {
  *os << t.name;
}

class Twins : public ::testing::TestWithParam<twin> {};

TEST_P(Twins, WriteTheBytesOfTheGameWithoutOptions) {
  const twin& t = GetParam();
  const std::string expected = round({}, {}, clockofdeal(t.clock));
  EXPECT_NE(expected.find("Another hand?"), std::string::npos);
  EXPECT_EQ(round(t.options, t.environment), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Invocation, Twins,
    ::testing::Values(twin{"Fast", {"--fast"}, {}, 2684},
                      twin{"DealAndFast", {"--deal", "17", "--fast"}, {}, 17},
                      twin{"Deal", {"-d", "5002"}, {}, 5002}, twin{"DealZero", {"-d0"}, {}, 0},
                      // Through a pipe TERM is not looked at; an empty NO_COLOR is none.
                      twin{"TermDumb", {}, {"TERM=dumb"}, 2684},
                      twin{"TermUnset", {}, {"TERM"}, 2684},
                      twin{"EmptyNoColor", {}, {"NO_COLOR="}, 2684}),
    [](const auto& info) { return std::string(info.param.name); });

// The bytes with every glyph of one set written in another's.
std::string inglyphs(std::string bytes, glyphset from, glyphset to) {
  const glyphs& f = glyphtable[static_cast<std::size_t>(from)];
  const glyphs& t = glyphtable[static_cast<std::size_t>(to)];
  std::vector<std::pair<std::string_view, std::string_view>> swaps = {{f.back, t.back}};
  for (std::size_t s = 1; s <= 4; ++s) swaps.emplace_back(f.suits[s], t.suits[s]);
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    bool swapped = false;
    for (auto [a, b] : swaps) {
      if (std::string_view(bytes).substr(i).starts_with(a)) {
        out += b;
        i += a.size();
        swapped = true;
        break;
      }
    }
    if (!swapped) out += bytes[i++];
  }
  return out;
}

// The glyph set the locale or the option picks: the bytes of the game in the
// build's own set with each glyph written in that one. A row a test.
struct choice {
  const char* name;
  std::string locale;
  std::vector<std::string> options;
  glyphset expected;
};

void PrintTo(const choice& c, std::ostream* os) {
  *os << c.name;
}

class Glyphs : public ::testing::TestWithParam<choice> {};

TEST_P(Glyphs, TheLocaleAndTheOptionPickThem) {
  const choice& c = GetParam();
  const std::string out = round(c.options, {c.locale});
  // Glyph for glyph, each of one column: every card keeps its four.
  EXPECT_EQ(out, inglyphs(round({}), buildglyphs, c.expected));
  if (c.expected == glyphset::ascii) {
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](char b) { return (b & 0x80) == 0; }));
    EXPECT_NE(out.find("###"), std::string::npos);
  }
}

constexpr bool cp437 = buildglyphs == glyphset::cp437;
INSTANTIATE_TEST_SUITE_P(
    Invocation, Glyphs,
    ::testing::Values(choice{"CLocale", "LC_ALL=C", {}, cp437 ? glyphset::cp437 : glyphset::ascii},
                      choice{
                          "AsciiAsked", "LC_ALL=C.UTF-8", {"--glyphs", "ascii"}, glyphset::ascii},
                      choice{"Cp437Asked", "LC_ALL=C.UTF-8", {"-g", "cp437"}, glyphset::cp437},
                      choice{"UnicodeAsked", "LC_ALL=C", {"-gunicode"}, glyphset::unicode}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Invocation, NoColorTakesOnlyTheColoursOut) {
  const std::string colour = round({});
  const std::string none = round({}, {"NO_COLOR=1"});
  // No foreground 30 to 37 or background 40 to 47 in any SGR sequence.
  const std::regex anycolour("\x1b\\[([0-9]*;)*[34][0-7](;[0-9]*)*m");
  EXPECT_TRUE(std::regex_search(colour, anycolour));
  EXPECT_FALSE(std::regex_search(none, anycolour));
  // The game's colours are a reset or bold and a foreground, or a
  // background alone: the first keeps the reset or the bold.
  std::string expected =
      std::regex_replace(colour, std::regex("\x1b\\[([01]);3[0-7]m"), "\x1b[$1m");
  expected = std::regex_replace(expected, std::regex("\x1b\\[4[0-7]m"), "");
  EXPECT_EQ(none, expected);
}

TEST(Invocation, ATerminalThatCannotPlaceTheCursorPlaysPlain) {
  struct dumb {
    const char* term;
    const char* is;
  };
  for (const dumb d : {dumb{"TERM=dumb", "dumb"}, dumb{"TERM=", "empty"}, dumb{"TERM", "unset"}}) {
    terminal t;
    std::vector<std::string> env = fakedclock(pinnedtime);
    env.emplace_back(d.term);
    t.start({GUTS_BINARY}, env);
    ASSERT_TRUE(t.waitfor("Please enter your first name:")) << d.term;
    t.type("Ann\r");
    ASSERT_TRUE(t.waitfor("Another card (y,N)?")) << d.term;
    t.endinput();
    EXPECT_EQ(t.waitexit(), 0) << d.term;
    // Said in its first line; lines alone, the terminal's echo among them.
    const std::string& said = t.transcript();
    EXPECT_TRUE(said.starts_with(std::string("This terminal cannot place the cursor (TERM is ") +
                                 d.is + "), so the game is told in plain lines.\r\n"))
        << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_NE(said.find("Please enter your first name:\r\nAnn\r\nEveryone starts with $5,000; the "
                        "ante is $5.\r\nRound 1. The pot is $25.\r\n"),
              std::string::npos)
        << said;
    EXPECT_TRUE(std::regex_search(
        said, std::regex(
                  R"(Ann leaves the table with \$4,995 after 1 round \(-5\); deal [0-9]+\.\r\n$)")))
        << said;
  }
}

}  // namespace
}  // namespace guts::e2e
