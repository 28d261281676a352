#include "e2e/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
  env.insert(env.end(), settings.begin(), settings.end());
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  p.reserve(strings.size() + 1);
  for (auto& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

}  // namespace

terminal::terminal(int rows, int columns) : rows_(rows), columns_(columns) {
  vt_ = vterm_new(rows, columns);
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_reset(screen_, 1);
}

terminal::~terminal() {
  if (child_ > 0 && !status_) {
    kill(child_, SIGKILL);
    reap(true);
  }
  if (master_ >= 0) close(master_);
  vterm_free(vt_);
}

void terminal::start(const std::vector<std::string>& argv,
                     const std::vector<std::string>& environment) {
  // Everything the child needs is built before the fork: after it the child
  // only execs.
  std::vector<std::string> args = argv;
  std::vector<std::string> env = environmentwith(environment);
  std::vector<char*> argp = pointers(args);
  std::vector<char*> envp = pointers(env);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  const pid_t pid = forkpty(&master_, nullptr, nullptr, &size);
  if (pid < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (pid == 0) {
    execve(argp[0], argp.data(), envp.data());
    _exit(127);
  }
  child_ = pid;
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
    // Once the terminal is closed and read dry nothing more can come.
    if (pump(milliseconds{20}) == flow::closed) return done();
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
  if (VTERM_COLOR_IS_DEFAULT_FG(&v.fg)) {
    out.colour = -1;
  } else if (VTERM_COLOR_IS_INDEXED(&v.fg)) {
    out.colour = v.fg.indexed.idx;
  }
  if (!VTERM_COLOR_IS_DEFAULT_BG(&v.bg) && VTERM_COLOR_IS_INDEXED(&v.bg)) {
    out.background = v.bg.indexed.idx;
  }
  out.bold = v.attrs.bold != 0;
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
