// The game served over ssh, as doc/ssh.md sets it up: a real sshd on the
// loopback address, started here with its own configuration, host key and
// authorised key in a temporary folder, for the user who runs the tests, on
// a free port; its ForceCommand the game with --keep and --idle. Each login
// is `ssh -tt` in a test terminal of 40x20, the compact table's window. A
// machine without sshd and ssh skips these tests and says so.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/prompts.h"
#include "e2e/terminal.h"
#include "table/layouts.h"

namespace guts::e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr const char* sshd = "/usr/sbin/sshd";
constexpr int idleseconds = 60;
constexpr milliseconds longwait{30000};

// The program of that name on PATH; empty where there is none.
std::string onpath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t at = 0; at <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', at), dirs.size());
    const fs::path p = fs::path(dirs.substr(at, end - at)) / name;
    if (access(p.c_str(), X_OK) == 0) return p;
    at = end + 1;
  }
  return "";
}

// A port nobody listens on now, as the system hands one out.
int freeport() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  // Port 0 asks the system for a free one; should either call fail, the
  // port read is 0, and sshd, refusing it, fails the test with its word.
  (void)bind(s, reinterpret_cast<sockaddr*>(&a), size);
  (void)getsockname(s, reinterpret_cast<sockaddr*>(&a), &size);
  close(s);
  return ntohs(a.sin_port);
}

bool listening(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(s);
  return ok;
}

class Ssh : public ::testing::Test {
 protected:
  void SetUp() override {
    ssh = onpath("ssh");
    if (access(sshd, X_OK) != 0 || ssh.empty() || onpath("ssh-keygen").empty())
      GTEST_SKIP() << "no sshd here (" << sshd << ", ssh and ssh-keygen from openssh-server "
                   << "and openssh-client): the game over ssh is not tested";
    // sshd started by root keeps its privilege separation in /run/sshd,
    // which a machine that never ran the service lacks.
    if (geteuid() == 0 && !fs::exists("/run/sshd") && mkdir("/run/sshd", 0755) != 0)
      GTEST_SKIP() << "sshd needs /run/sshd, which cannot be made";
    std::string name = (fs::temp_directory_path() / "guts-ssh-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir = name;
    for (const char* key : {"host", "user"}) {
      const std::string keygen =
          "ssh-keygen -q -t ed25519 -N '' -f '" + (dir / key).string() + "' < /dev/null";
      ASSERT_EQ(std::system(keygen.c_str()), 0);
    }
    fs::copy_file(dir / "user.pub", dir / "authorized_keys");
  }

  // Serves the game with that --idle, deal 1335 so that its money is known.
  void serve(int idle = idleseconds) {
    port = freeport();
    std::ofstream(dir / "sshd_config")
        << "Port " << port << "\nListenAddress 127.0.0.1\n"
        << "HostKey " << (dir / "host").string() << "\n"
        << "AuthorizedKeysFile " << (dir / "authorized_keys").string() << "\n"
        << "PidFile " << (dir / "sshd.pid").string() << "\n"
        << "StrictModes no\nUsePAM no\nPasswordAuthentication no\n"
        << "KbdInteractiveAuthentication no\nAllowTcpForwarding no\nX11Forwarding no\n"
        << "PermitTunnel no\nAllowAgentForwarding no\nAcceptEnv LANG LC_*\n"
        << "SetEnv XDG_STATE_HOME=" << (dir / "state").string() << "\n"
        << "ForceCommand " << GUTS_BINARY << " --keep --fast --deal 1335 --idle " << idle << "\n";
    server = fork();
    if (server == 0) {
      const std::string config = (dir / "sshd_config").string();
      const int log = open((dir / "sshd.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(log, STDERR_FILENO);
      execl(sshd, sshd, "-D", "-e", "-f", config.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 200 && !listening(port); ++i) std::this_thread::sleep_for(milliseconds{25});
    ASSERT_TRUE(listening(port)) << "sshd did not start on port " << port;
  }

  void TearDown() override {
    if (server > 0) {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    }
    if (!dir.empty()) fs::remove_all(dir);
  }

  // Logs in through ssh -tt in that terminal, in a UTF-8 locale.
  void login(terminal& t) {
    const passwd* me = getpwuid(geteuid());
    ASSERT_NE(me, nullptr);
    t.start({ssh, "-tt", "-F", "/dev/null", "-i", (dir / "user").string(), "-p",
             std::to_string(port), "-o", "StrictHostKeyChecking=no", "-o",
             "UserKnownHostsFile=" + (dir / "known_hosts").string(), "-o", "BatchMode=yes", "-o",
             "LogLevel=ERROR", "-o", "SendEnv=LC_ALL", std::string(me->pw_name) + "@127.0.0.1"},
            {"LC_ALL=C.UTF-8", "TERM=xterm"});
  }

  // Whether a game holds the kept game's lock, as fcntl sees it from here.
  bool locked() const {
    const int fd = open((dir / "state" / "guts" / "lock").c_str(), O_RDWR);
    if (fd < 0) return false;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_len = 1;
    fcntl(fd, F_GETLK, &l);
    close(fd);
    return l.l_type != F_UNLCK;
  }

  std::string ssh;
  fs::path dir;
  int port = 0;
  pid_t server = -1;
};

// Names the user and waits for the first question of the round.
void seated(terminal& t, const char* name) {
  ASSERT_TRUE(t.waitfor(nameprompt, longwait)) << t.screen();
  t.type(std::string(name) + "\r");
  ASSERT_TRUE(t.waitfor("Another card (y,N)?", longwait)) << t.screen();
}

// Whether the game wrote the line, which the window may break anywhere.
bool said(terminal& t, std::string_view line) {
  return t.waituntil([&] { return t.transcript().find(line) != std::string::npos; }, longwait);
}

// A whole game in the compact table at 40x20: its seats' rows, its question
// in its place, the summary and the records when it ends.
TEST_F(Ssh, AGameInTheCompactTableAt40x20) {
  serve();
  terminal t(20, 40);
  login(t);
  seated(t, "Ann");
  EXPECT_TRUE(t.row(compactplaces.namerows[2]).starts_with("Sam  $4995")) << t.screen();
  EXPECT_TRUE(t.row(compactplaces.namerows[5]).starts_with("Englebert  $4995")) << t.screen();
  EXPECT_TRUE(t.row(compactplaces.namerows[1]).starts_with("Ann  $4995")) << t.screen();
  EXPECT_NE(t.row(compactplaces.promptrow).find("Another card (y,N)?"), std::string::npos)
      << t.screen();
  t.type("y\r");
  ASSERT_TRUE(t.waitfor("Another hand? (Y,N):", longwait)) << t.screen();
  t.type("n\r");
  ASSERT_TRUE(said(t, "Your records: 1 game finished, 1 round played;")) << t.screen();
  EXPECT_EQ(t.waitexit(longwait), 0);
}

// Two logins at once: each its own game; the second is not kept, and says so.
TEST_F(Ssh, TwoAtOnceEachItsOwnGame) {
  serve();
  terminal first(20, 40), second(20, 40);
  login(first);
  seated(first, "Ann");
  login(second);
  seated(second, "Bob");
  EXPECT_NE(second.screen().find("Bob"), std::string::npos);
  EXPECT_EQ(first.screen().find("Bob"), std::string::npos);
  second.type("n\r");
  ASSERT_TRUE(second.waitfor("Another hand? (Y,N):", longwait)) << second.screen();
  second.type("n\r");
  ASSERT_TRUE(said(second, "is played in another window: this one was not kept."))
      << second.screen();
  EXPECT_EQ(second.waitexit(longwait), 0);
  first.type("y\r");
  ASSERT_TRUE(first.waitfor("Another hand? (Y,N):", longwait)) << first.screen();
  first.type("n\r");
  EXPECT_EQ(first.waitexit(longwait), 0);
  EXPECT_EQ(first.transcript().find("another window"), std::string::npos) << first.screen();
}

// The connection dropped mid-round, its client killed: the game is kept as
// its last round ended, its lock gone with it, and the next login offers it.
TEST_F(Ssh, ADroppedConnectionKeepsTheGameForTheNextLogin) {
  serve();
  terminal t(20, 40);
  login(t);
  seated(t, "Ann");
  t.type("y\r");
  ASSERT_TRUE(t.waitfor("Another hand? (Y,N):", longwait)) << t.screen();
  t.type("y\r");
  ASSERT_TRUE(t.waitfor("Another card (y,N)?", longwait)) << t.screen();
  ASSERT_TRUE(locked());
  t.signal(SIGKILL);
  t.waitexit(longwait);
  for (int i = 0; i < 400 && locked(); ++i) std::this_thread::sleep_for(milliseconds{25});
  ASSERT_FALSE(locked()) << "the game went on after its connection dropped";

  terminal again(20, 40);
  login(again);
  ASSERT_TRUE(again.waitfor("Go on with it? (Y,N):", longwait)) << again.screen();
  EXPECT_NE(again.screen().find("Ann's game is kept, with $5,020 after"), std::string::npos)
      << again.screen();
  again.type("y\r");
  ASSERT_TRUE(again.waitfor("Another card (y,N)?", longwait)) << again.screen();
  EXPECT_TRUE(again.row(compactplaces.namerows[1]).starts_with("Ann  $5015")) << again.screen();
}

// A game left alone at a question ends after --idle's seconds, and says why.
TEST_F(Ssh, AGameLeftAloneEnds) {
  serve(5);
  terminal t(20, 40);
  login(t);
  seated(t, "Ann");
  const auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(said(t, "no answer came for 5 seconds: the game ended.")) << t.screen();
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::seconds{4});
  EXPECT_EQ(t.waitexit(longwait), 0);
}

}  // namespace
}  // namespace guts::e2e
