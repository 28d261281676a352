// The game kept in files (--keep): kept at each round's end and through
// every way a game ends (a hangup, SIGTERM, Ctrl-C, the end of the input, a
// question left unanswered), gone on with as the game left alone; two games
// at once; files that cannot be read set aside whole; a folder that cannot
// be made or a file that cannot grow; and no file at all without --keep.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game.h"
#include "e2e/terminal.h"
#include "state/kept.h"
#include "state/records.h"

namespace guts::e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view offer = "Go on with it? (Y,N):";

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write(const fs::path& p, std::string_view text) {
  std::ofstream(p, std::ios::binary) << text;
}

// A single-quoted word for sh.
std::string shellword(std::string_view s) {
  std::string q = "'";
  for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct ran {
  std::string out, err;
  int status = -1;
};

// A folder of its own for each test, with HOME and XDG_STATE_HOME in it.
class Keep : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "guts-keep-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    root = name;
    fs::create_directory(root / "home");
    state = root / "state";
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path folder() const { return state / "guts"; }
  fs::path gamefile() const { return folder() / "game"; }

  std::vector<std::string> environment() const {
    std::vector<std::string> env = fakedclock(pinnedtime);
    env.push_back("HOME=" + (root / "home").string());
    env.push_back("XDG_STATE_HOME=" + state.string());
    return env;
  }

  // The game through sh: its input from a file (then, when held, the pipe
  // kept open that many seconds more), after what before does to the shell.
  ran run(const std::string& input, const std::vector<std::string>& options,
          const std::string& before = "", int held = 0) const {
    write(root / "in", input);
    std::string command = before + (held ? "(cat " : "< ") + shellword((root / "in").string());
    if (held) command += "; sleep " + std::to_string(held) + ") |";
    command += " env";
    for (const std::string& e : environment()) command += " " + shellword(e);
    command += " " + shellword(GUTS_BINARY);
    for (const std::string& o : options) command += " " + shellword(o);
    command +=
        " > " + shellword((root / "out").string()) + " 2> " + shellword((root / "err").string());
    const int status = std::system(command.c_str());
    return {contents(root / "out"), contents(root / "err"),
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }

  fs::path root, state;
};

// The lines from round 2 on of a game told in plain lines.
std::string fromroundtwo(const std::string& out) {
  const std::size_t at = out.find("Round 2.");
  return at == std::string::npos ? "" : out.substr(at);
}

// How a game in a terminal is ended at its second round's first question.
struct ending {
  const char* name;
  int sig;     // a signal sent; 0 for the end of the input, -1 for a hangup
  int status;  // the exit status the test terminal sees; -1 for any
  bool idle = false;
};

void PrintTo(const ending& e, std::ostream* os) {
  *os << e.name;
}

class KeptThrough : public Keep, public ::testing::WithParamInterface<ending> {};

// However the game ends, the file holds it as it stood at the end of its
// first round, written whole; the next game offers it, and going on plays
// round 2 word for word as the game played straight through does.
TEST_P(KeptThrough, EachEndAndGoesOnAsTheStraightGame) {
  const ending& e = GetParam();
  const std::string straight =
      fromroundtwo(run("Ann\ny\ny\ny\nn\n", {"--plain", "--deal", "1335"}).out);
  ASSERT_FALSE(straight.empty());

  terminal t;
  std::vector<std::string> argv = {GUTS_BINARY, "--keep", "--deal", "1335"};
  if (e.idle) argv.insert(argv.end(), {"--idle", "3"});
  t.start(argv, environment());
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  t.type("Ann\ry\r");
  ASSERT_TRUE(t.waitfor(handprompt)) << t.screen();
  t.type("y\r");
  ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  if (e.sig > 0) t.signal(e.sig);
  if (e.sig < 0) t.hangup();
  if (e.sig == 0 && !e.idle) t.endinput();
  // A hangup ends the game by its signal, or first as the end of the input
  // where the terminal's reads fail.
  const std::optional<int> status = t.waitexit();
  ASSERT_TRUE(status) << t.screen();
  if (e.status >= 0) {
    EXPECT_EQ(*status, e.status) << t.screen();
  }
  if (e.idle) {
    EXPECT_NE(t.screen().find("no answer came for 3 seconds"), std::string::npos) << t.screen();
  }

  const std::optional<kept> k = decode(contents(gamefile()));
  ASSERT_TRUE(k) << contents(gamefile());
  EXPECT_EQ(k->rounds, 1);
  EXPECT_EQ(k->named(), "Ann");
  EXPECT_FALSE(fs::exists(folder() / "game.new"));

  const ran again = run("y\ny\nn\n", {"--plain", "--keep"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("Ann's game is kept, with $5,020 after 1 round (+20)."),
            std::string::npos)
      << again.out;
  const std::string went = fromroundtwo(again.out);
  // The straight game's lines, then the records of the game now finished.
  EXPECT_EQ(went.substr(0, straight.size()), straight);
  EXPECT_EQ(went.substr(straight.size()).find("Your records: 1 game finished, 2 rounds played;"),
            0u)
      << went.substr(straight.size());
  EXPECT_FALSE(fs::exists(gamefile()));
  EXPECT_EQ(run("", {"--keep", "--records"}).out,
            "Your records: 1 game finished, 2 rounds played; best finish -60, worst -60.\n");
}

INSTANTIATE_TEST_SUITE_P(Endings, KeptThrough,
                         ::testing::Values(ending{"hangup", -1, -1},
                                           ending{"SIGTERM", SIGTERM, 128 + SIGTERM},
                                           ending{"SIGINT", SIGINT, 128 + SIGINT},
                                           ending{"endofinput", 0, 0}, ending{"idle", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pipe's game left waiting ends at --idle too, kept, and says why.
TEST_F(Keep, AGameLeftAloneOnAPipeEndsKept) {
  const ran r = run("Ann\ny\ny\n", {"--plain", "--keep", "--deal", "1335", "--idle", "1"}, "", 4);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "guts: no answer came for 1 second: the game ended, kept in " +
                       folder().string() + ".\n");
  EXPECT_TRUE(
      r.out.ends_with("Another card (y,N)?\nAnn leaves the table with $5,015 after 2 "
                      "rounds (+15); deal 1335.\n"))
      << r.out;
  ASSERT_TRUE(decode(contents(gamefile())));
  EXPECT_EQ(decode(contents(gamefile()))->rounds, 1);
}

// While one game keeps itself, a second plays unkept and says so; the first
// killed outright leaves no lock behind.
TEST_F(Keep, TwoAtOnceTheSecondPlaysUnkeptAndAKillLeavesNoLock) {
  terminal first;
  first.start({GUTS_BINARY, "--keep", "--deal", "1335"}, environment());
  ASSERT_TRUE(first.waitfor(nameprompt)) << first.screen();
  first.type("Ann\ry\r");
  ASSERT_TRUE(first.waitfor(handprompt)) << first.screen();
  const std::string kept = contents(gamefile());
  ASSERT_TRUE(decode(kept)) << kept;

  const ran second = run("Bob\nn\nn\n", {"--plain", "--keep"});
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.err, "guts: the game kept in " + folder().string() +
                            " is played in another window: this one was not kept.\n");
  EXPECT_NE(second.out.find("Please enter your first name:"), std::string::npos);
  EXPECT_EQ(second.out.find(offer), std::string::npos);
  EXPECT_EQ(contents(gamefile()), kept);
  // It still counts in the records, as the page's second tab does.
  EXPECT_TRUE(decoderecords(contents(folder() / "records")));

  first.signal(SIGKILL);
  EXPECT_EQ(first.waitexit(), 128 + SIGKILL);
  const ran third = run("y\nn\nn\n", {"--plain", "--keep"});
  EXPECT_EQ(third.err, "");
  EXPECT_NE(third.out.find(offer), std::string::npos) << third.out;
}

// Each file that is no kept game is set aside whole, said in one line, and
// a new game plays; the folder then holds that game alone.
TEST_F(Keep, AFileThatCannotBeReadIsSetAsideWhole) {
  const std::string good =
      R"({"version":1,"name":"Ann","money":[5020,4970,4970,4995,4995],"pot":50,"rounds":1,)"
      R"("random":2187162900,"deal":1335,"glyphs":"unicode","fast":false})";
  struct bad {
    const char* name;
    std::string text;  // when make is none
    void (*make)(const fs::path&) = nullptr;
    fs::file_type type = fs::file_type::regular;
  };
  const bad cases[] = {
      {"cut", good.substr(0, 60)},
      {"newer", std::string(good).replace(good.find(":1,"), 3, ":2,")},
      {"changed", std::string(good).replace(good.find("5020"), 4, "9020 ")},
      {"long", good + std::string(600, ' ')},
      {"binary", std::string("\0\xff\x1b[2J", 6)},
      {"folder", "", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
      {"fifo", "", [](const fs::path& p) { mkfifo(p.c_str(), 0600); }, fs::file_type::fifo},
      {"symlink", "", [](const fs::path& p) { fs::create_symlink("/etc/passwd", p); },
       fs::file_type::symlink},
  };
  for (const bad& c : cases) {
    fs::remove_all(state);
    fs::create_directories(folder());
    if (c.make) {
      c.make(gamefile());
    } else {
      write(gamefile(), c.text);
    }
    const ran r = run("Bob\nn\n", {"--plain", "--keep", "--deal", "17"});
    EXPECT_EQ(r.status, 0) << c.name;
    // Named with the time it was set aside, by the faked clock.
    const std::string said =
        "guts: the game kept in " + gamefile().string() + " could not be read: it is set aside as ";
    const std::string aside = folder() / "game-set-aside-20261222T12000";
    ASSERT_TRUE(r.err.starts_with(said + aside)) << c.name << ": " << r.err;
    EXPECT_TRUE(r.err.ends_with("Z, and a new game began.\n")) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    const fs::path moved = r.err.substr(said.size(), aside.size() + 2);
    EXPECT_TRUE(r.out.starts_with("Please enter your first name:")) << c.name << r.out;
    if (!c.make) {
      EXPECT_EQ(contents(moved), c.text) << c.name;
    }
    EXPECT_EQ(fs::symlink_status(moved).type(), c.type) << c.name;
    // Bob's game, kept and then gone on with in place of the one set aside.
    const std::optional<kept> k = decode(contents(gamefile()));
    ASSERT_TRUE(k) << c.name;
    EXPECT_EQ(k->named(), "Bob") << c.name;
  }
}

// A folder that cannot be made, or a disk that takes nothing more: one line,
// the game played on unkept to its end, the status 1, and a game kept before
// left as it was.
TEST_F(Keep, AFolderThatCannotBeWrittenPlaysOnUnkept) {
  fs::create_directories(root / "state");
  write(root / "state" / "guts", "a file where the folder would be");
  ran r = run("Ann\ny\nn\n", {"--plain", "--keep", "--deal", "1335"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "guts: the game could not be kept in " + folder().string() +
                       " (Not a directory): it played on unkept.\n");
  EXPECT_NE(r.out.find("Ann leaves the table"), std::string::npos) << r.out;

  fs::remove(root / "state" / "guts");
  run("Ann\ny\n", {"--plain", "--keep", "--deal", "1335"});
  const std::string before = contents(gamefile());
  ASSERT_TRUE(decode(before));
  // The new file cannot be written, as on a full disk: a folder in its place.
  fs::create_directory(folder() / "game.new");
  r = run("y\ny\ny\ny\n", {"--plain", "--keep"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "guts: the game could not be kept in " + folder().string() +
                       " (Is a directory): it played on unkept.\n");
  EXPECT_NE(r.out.find("Round 3."), std::string::npos) << r.out;
  EXPECT_EQ(contents(gamefile()), before);
}

// Without --keep the game opens no file to write, makes none and reads
// nothing under HOME or XDG_STATE_HOME, as strace sees it; the folders stay
// empty.
TEST_F(Keep, WithoutKeepNoFileIsReadOrWritten) {
  fs::create_directories(state);
  std::string trace = (root / "trace").string();
  const bool traced = std::system("command -v strace > /dev/null") == 0;
  const std::string before =
      traced ? "strace -f -qq -e trace=%file -o " + shellword(trace) + " " : std::string();
  // strace goes before env: the command runs it on the game.
  write(root / "in", "Ann\ny\nn\n");
  // Without faketime, whose library makes shared memory of its own.
  std::string command = before + "env HOME=" + shellword((root / "home").string()) +
                        " XDG_STATE_HOME=" + shellword(state.string()) + " LC_ALL=C.UTF-8";
  // The sanitizers' leak check cannot run under strace's ptrace: off, after
  // what the sanitizer presets ask for, since the last setting stands.
  std::string asan;
  if (const char* inherited = std::getenv("ASAN_OPTIONS")) asan = std::string(inherited) + ":";
  asan += "detect_leaks=0";
  command += " ASAN_OPTIONS=" + shellword(asan);
  command += " " + shellword(GUTS_BINARY) + " --plain --fast --deal 1335 < " +
             shellword((root / "in").string()) + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(fs::is_empty(root / "home"));
  EXPECT_TRUE(fs::is_empty(state));
  if (!traced) GTEST_SKIP() << "strace is not installed: only the folders were looked at";
  std::ifstream log(trace);
  std::string line, game;
  bool ingame = false;
  for (std::string l; std::getline(log, l);) {
    // From the game's exec on.
    if (l.find("execve(\"" GUTS_BINARY "\"") != std::string::npos) ingame = true;
    if (!ingame) continue;
    for (const char* forbidden : {"O_WRONLY", "O_RDWR", "O_CREAT", "mkdir", "rename", "unlink"})
      EXPECT_EQ(l.find(forbidden), std::string::npos) << l;
    EXPECT_EQ(l.find(root.string()), std::string::npos) << l;
  }
  EXPECT_TRUE(ingame);
}

}  // namespace
}  // namespace guts::e2e
