#include "e2e/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace guts::e2e {
namespace {

using clock = std::chrono::steady_clock;

std::string utf8(std::uint32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// A colour's palette index; -1 for the default colours and RGB.
int paletteindex(const VTermColor& c) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  return VTERM_COLOR_IS_INDEXED(&c) ? c.indexed.idx : -1;
}

// The session's parent after the fork, until it exits: only
// async-signal-safe calls from here on.
volatile pid_t hangupto = -1;

// A shell that loses its terminal hangs up its jobs, and wakes them to see it.
void passhangup(int) {
  if (hangupto > 0) {
    kill(hangupto, SIGHUP);
    kill(hangupto, SIGCONT);
  }
}

// Everything a child of the fork needs, built before it: nothing is
// allocated between fork and exec.
struct plan {
  char* const* argv;
  char* const* envp;
  const int* ignoring;
  std::size_t ignored;
  const char* output;  // nullptr for the terminal
  const char* input;
  bool background;
  bool deaf;  // the session's parent keeps a hangup to itself
};

// Puts a file in place of a standard stream.
void redirect(const char* path, int flags, int fd) {
  if (!path) return;
  const int f = open(path, flags, 0600);
  if (f >= 0) {
    dup2(f, fd);
    close(f);
  }
}

[[noreturn]] void runprogram(const plan& p) {
  // In the foreground of the terminal unless asked otherwise: tcsetpgrp from
  // the background needs SIGTTOU held off. A session's leader is its
  // group's leader already.
  setpgid(0, 0);
  sigset_t ttou;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, nullptr);
  if (!p.background) tcsetpgrp(STDIN_FILENO, getpid());
  // A fresh start whatever the tests inherited: every signal at its default
  // but those asked to be ignored, none held off, and no core files.
  for (int sig :
       {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT, SIGWINCH})
    signal(sig, SIG_DFL);
  for (std::size_t i = 0; i < p.ignored; ++i) signal(p.ignoring[i], SIG_IGN);
  const rlimit nocore{0, 0};
  setrlimit(RLIMIT_CORE, &nocore);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  redirect(p.output, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
  redirect(p.input, O_RDONLY, STDIN_FILENO);
  clearfaketime();
  execve(p.argv[0], p.argv, p.envp);
  _exit(127);
}

// Takes the terminal of the session on the slave given, as its leader.
void leadsession(int slave) {
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  for (int fd = 0; fd <= 2; ++fd) dup2(slave, fd);
}

// Interrupts the parent's wait for commands when the program ends.
void childended(int) {}

// Hands the foreground to the process group given, from the background.
void giveterminal(pid_t group) {
  const int tty = open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (tty < 0) return;
  tcsetpgrp(tty, group);
  close(tty);
}

// Serves the commands of the tests on the socket until the program ends: 'p'
// gives the program the foreground, 's' takes it for this process's group,
// the shell's; each answered by one byte once done. The program's status.
int serve(int control, pid_t game) {
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGCHLD);
  sigaddset(&held, SIGTTOU);
  sigprocmask(SIG_BLOCK, &held, nullptr);
  struct sigaction sa {};
  sa.sa_handler = childended;
  sa.sa_flags = SA_NOCLDSTOP;
  sigaction(SIGCHLD, &sa, nullptr);
  sigset_t waiting;
  sigemptyset(&waiting);
  sigaddset(&waiting, SIGTTOU);
  int status = 0;
  bool listening = true;
  for (;;) {
    const pid_t r = waitpid(game, &status, listening ? WNOHANG : 0);
    if (r == game) return status;
    if (r < 0 && errno != EINTR) _exit(126);
    if (!listening) continue;
    pollfd p{control, POLLIN, 0};
    if (ppoll(&p, 1, nullptr, &waiting) <= 0) continue;
    char command = 0;
    if (read(control, &command, 1) != 1) {
      listening = false;
      continue;
    }
    giveterminal(command == 'p' ? game : getpgrp());
    (void)!write(control, &command, 1);
  }
}

// Leads a new session on the terminal, runs the program in it, and ends
// with the program's status: its exit status, or 128 + the signal that
// ended it. The program's pid goes to the control socket, which then
// carries the tests' commands.
[[noreturn]] void runsession(int slave, int control, const plan& p) {
  leadsession(slave);
  // Nothing else of the tests, other terminals' master sides above all, may
  // stay open here: a terminal only hangs up once every copy is closed.
  dup2(control, 3);
  if (close_range(4, ~0U, 0) != 0) {
    for (int fd = 4; fd < 1024; ++fd) close(fd);
  }
  struct sigaction sa {};
  sa.sa_handler = p.deaf ? SIG_IGN : passhangup;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGHUP, &sa, nullptr);
  const pid_t game = fork();
  if (game == 0) {
    close(3);
    runprogram(p);
  }
  setpgid(game, game);
  hangupto = game;
  (void)!write(3, &game, sizeof game);
  // Only the program holds the terminal now.
  for (int fd = 0; fd <= 2; ++fd) close(fd);
  const int status = serve(3, game);
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

// The inherited environment with the given settings put over it.
std::vector<std::string> environmentwith(const std::vector<std::string>& settings) {
  std::vector<std::string> env;
  auto nameof = [](const std::string& s) { return s.substr(0, s.find('=')); };
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool overridden = false;
    for (const auto& s : settings) overridden = overridden || nameof(s) == nameof(entry);
    if (!overridden) env.push_back(entry);
  }
  // Of two settings of one name the later wins.
  for (std::size_t i = 0; i < settings.size(); ++i) {
    bool later = false;
    for (std::size_t j = i + 1; j < settings.size(); ++j)
      later = later || nameof(settings[j]) == nameof(settings[i]);
    // A NAME alone, without a value, only takes the inherited one away.
    if (!later && settings[i].find('=') != std::string::npos) env.push_back(settings[i]);
  }
  return env;
}

void clearfaketime() {
  // The names faketime gives them, built on the stack: nothing is allocated
  // between fork and exec.
  std::array<char, 24> pid{};
  std::to_chars(pid.data(), pid.data() + pid.size() - 1, getpid());
  std::array<char, 64> name{};
  auto named = [&](std::string_view prefix) {
    char* end = std::copy(prefix.begin(), prefix.end(), name.begin());
    std::copy(pid.begin(), pid.end(), end);
    return name.data();
  };
  shm_unlink(named("/faketime_shm_"));
  sem_unlink(named("/faketime_sem_"));
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  p.reserve(strings.size() + 1);
  for (auto& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

terminal::terminal(int rows, int columns) : rows_(rows), columns_(columns) {
  vt_ = vterm_new(rows, columns);
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.sb_pushline = [](int, const VTermScreenCell*, void* user) {
      ++static_cast<terminal*>(user)->scrolled_;
      return 1;
    };
    c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
      if (prop == VTERM_PROP_CURSORVISIBLE) {
        static_cast<terminal*>(user)->cursorvisible_ = value->boolean != 0;
      }
      return 1;
    };
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_reset(screen_, 1);
}

terminal::~terminal() {
  if (child_ > 0 && !status_) {
    if (game_ > 0) kill(game_, SIGKILL);
    kill(child_, SIGKILL);
    reap(true);
  }
  if (master_ >= 0) close(master_);
  if (control_ >= 0) close(control_);
  vterm_free(vt_);
}

void terminal::start(const std::vector<std::string>& argv,
                     const std::vector<std::string>& environment, const launch& how) {
  // Everything the children need is built before the fork.
  std::vector<std::string> args = argv;
  std::vector<std::string> env = environmentwith(environment);
  std::vector<char*> argp = pointers(args);
  std::vector<char*> envp = pointers(env);
  auto path = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
  const plan p{argp.data(),      envp.data(),     how.ignoring.data(), how.ignoring.size(),
               path(how.output), path(how.input), how.background,      how.deaf};
  winsize size{};
  if (!how.nosize) {
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(columns_);
  }
  int slave = -1;
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0)
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  if (how.stty) {
    termios t{};
    tcgetattr(slave, &t);
    how.stty(t);
    tcsetattr(slave, TCSANOW, &t);
  }
  tcgetattr(slave, &found_);
  if (how.leader) {
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
      leadsession(slave);
      if (close_range(3, ~0U, 0) != 0) {
        for (int fd = 3; fd < 1024; ++fd) close(fd);
      }
      runprogram(p);
    }
    child_ = game_ = pid;
    close(slave);
    return;
  }
  int control[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, control) != 0)
    throw std::runtime_error(std::string("socketpair: ") + std::strerror(errno));
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid == 0) runsession(slave, control[1], p);
  child_ = pid;
  close(slave);
  close(control[1]);
  control_ = control[0];
  pid_t game = -1;
  ssize_t n;
  while ((n = read(control_, &game, sizeof game)) < 0 && errno == EINTR) {
  }
  if (n != sizeof game || game <= 0) throw std::runtime_error("the program did not start");
  game_ = game;
}

void terminal::foreground(bool program) {
  const char command = program ? 'p' : 's';
  if (control_ < 0 || write(control_, &command, 1) != 1) return;
  char done = 0;
  while (read(control_, &done, 1) < 0 && errno == EINTR) {
  }
}

void terminal::setsettings(const termios& t) {
  tcsetattr(master_, TCSANOW, &t);
}

void terminal::signal(int sig) {
  if (game_ > 0) kill(game_, sig);
}

void terminal::show(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
}

termios terminal::settings() const {
  termios t{};
  tcgetattr(master_, &t);
  return t;
}

char terminal::state() const {
  std::ifstream stat("/proc/" + std::to_string(game_) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  // The state follows the command's name in parentheses.
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

std::uint64_t terminal::bytesread() const {
  std::ifstream io("/proc/" + std::to_string(game_) + "/io");
  std::string name;
  std::uint64_t count = 0;
  while (io >> name >> count)
    if (name == "rchar:") return count;
  return 0;
}

void terminal::type(std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t n = write(master_, keys.data(), keys.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    keys.remove_prefix(static_cast<std::size_t>(n));
  }
}

void terminal::hangup() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

void terminal::resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(vt_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (master_ >= 0) ioctl(master_, TIOCSWINSZ, &size);
}

terminal::flow terminal::pump(milliseconds timeout) {
  if (master_ < 0) return flow::closed;
  pollfd p{master_, POLLIN, 0};
  const int ready = poll(&p, 1, static_cast<int>(timeout.count()));
  if (ready < 0) return errno == EINTR ? flow::idle : flow::closed;
  if (ready == 0) return flow::idle;
  char buffer[4096];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n > 0) {
    transcript_.append(buffer, static_cast<std::size_t>(n));
    vterm_input_write(vt_, buffer, static_cast<std::size_t>(n));
    return flow::data;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return flow::idle;
  // EIO: every process holding the terminal's other side has closed it.
  return flow::closed;
}

void terminal::drain() {
  while (pump(milliseconds{0}) == flow::data) {
  }
}

bool terminal::reap(bool block) {
  if (child_ <= 0 || status_) return status_.has_value();
  int status = 0;
  const pid_t r = waitpid(child_, &status, block ? 0 : WNOHANG);
  if (r != child_) return false;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

void terminal::settle(milliseconds time) {
  const auto end = clock::now() + time;
  for (auto now = clock::now(); now < end; now = clock::now()) {
    const auto left = std::chrono::duration_cast<milliseconds>(end - now);
    if (pump(std::max(left, milliseconds{1})) == flow::closed) return;
  }
}

bool terminal::waituntil(const std::function<bool()>& done, milliseconds timeout) {
  const auto end = clock::now() + timeout;
  for (;;) {
    if (done()) return true;
    if (clock::now() >= end) return false;
    // Once the terminal is closed and read dry, or the program has ended,
    // nothing more can come: a process it left behind may hold the
    // terminal open for longer.
    if (pump(milliseconds{20}) == flow::closed || reap(false)) {
      drain();
      return done();
    }
  }
}

bool terminal::waitfor(std::string_view text, milliseconds timeout) {
  return waituntil(
      [&] {
        for (int r = 1; r <= rows_; ++r) {
          if (fullrow(r).find(text) != std::string::npos) return true;
        }
        return false;
      },
      timeout);
}

bool terminal::waitforrow(int r, std::string_view text, milliseconds timeout) {
  return waituntil([&] { return fullrow(r).find(text) != std::string::npos; }, timeout);
}

std::optional<int> terminal::waitexit(milliseconds timeout) {
  const auto end = clock::now() + timeout;
  for (;;) {
    const flow f = pump(milliseconds{20});
    if (reap(false)) {
      drain();  // whatever the program wrote last
      return status_;
    }
    if (clock::now() >= end) return std::nullopt;
    if (f == flow::closed) std::this_thread::sleep_for(milliseconds{5});
  }
}

cell terminal::at(int r, int c) const {
  VTermScreenCell v{};
  cell out;
  if (!vterm_screen_get_cell(screen_, VTermPos{r - 1, c - 1}, &v)) return out;
  // An empty cell shows as a blank.
  std::uint32_t shown[VTERM_MAX_CHARS_PER_CELL + 1] = {' '};
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && v.chars[i]; ++i) shown[i] = v.chars[i];
  out.text.clear();
  for (int i = 0; shown[i]; ++i) out.text.append(utf8(shown[i]));
  out.width = static_cast<unsigned char>(v.width);
  out.colour = paletteindex(v.fg);
  out.background = paletteindex(v.bg);
  out.bold = v.attrs.bold != 0;
  return out;
}

cell terminal::pen() const {
  VTermState* state = vterm_obtain_state(vt_);
  VTermValue v{};
  cell out;
  vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &v);
  out.colour = paletteindex(v.color);
  vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &v);
  out.background = paletteindex(v.color);
  vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &v);
  out.bold = v.boolean != 0;
  return out;
}

std::string terminal::row(int r) const {
  const std::string s = fullrow(r);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::string terminal::fullrow(int r) const {
  std::string s;
  for (int c = 1; c <= columns_; ++c) {
    const cell x = at(r, c);
    s += x.text;
    if (x.width > 1) c += x.width - 1;
  }
  return s;
}

std::string terminal::text(int r, int column, int length) const {
  std::string s;
  for (int c = column; c < column + length && c <= columns_; ++c) s += at(r, c).text;
  return s;
}

std::string terminal::screen() const {
  std::string s;
  for (int r = 1; r <= rows_; ++r) s += row(r) + "\n";
  return s;
}

std::pair<int, int> terminal::cursor() const {
  VTermPos p{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
  return {p.row + 1, p.col + 1};
}

}  // namespace guts::e2e
