#include "platform/tty.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace guts::tty {
namespace {

// Everything the handlers read is set before they are installed or is a
// sig_atomic_t, so they can run at any moment.
bool intty = false;   // standard input is a terminal and its settings are saved
bool outtty = false;  // standard output is a terminal
termios found{};      // the settings as begin found them
termios quiet{};      // the same with echo off
volatile std::sig_atomic_t echoing = 0;
volatile std::sig_atomic_t table = 0;

constexpr int endings[] = {SIGINT, SIGTERM, SIGHUP};

void writeall(const char* s) {
  std::size_t n = std::strlen(s);
  while (n > 0) {
    const ssize_t w = write(STDOUT_FILENO, s, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    s += w;
    n -= static_cast<std::size_t>(w);
  }
}

// TCSANOW, never a flush: keys typed ahead must stay in the input.
void apply(const termios& t) {
  tcsetattr(STDIN_FILENO, TCSANOW, &t);
}

void applygame() {
  if (!intty) return;
  termios t = quiet;
  if (echoing) t.c_lflag |= ECHO;
  apply(t);
}

void handle(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, nullptr);
}

// Delivers sig again with its default action, which ends or stops the game.
void redeliver(int sig) {
  handle(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

void finish(int sig) {
  if (outtty) {
    writeall("\x1b[0m");
    // Below the table's last row, or just onto a fresh line before it exists.
    writeall(table ? "\x1b[24;1H" : "\r\n");
  }
  if (intty) apply(found);
  redeliver(sig);
}

void suspend(int sig) {
  const int saved = errno;
  if (intty) apply(found);
  redeliver(sig);
  // Here again once the game is continued.
  handle(sig, suspend);
  applygame();
  errno = saved;
}

void resume(int) {
  const int saved = errno;
  applygame();
  errno = saved;
}

void resized(int) {}

}  // namespace

void begin() {
  outtty = isatty(STDOUT_FILENO) == 1;
  if (isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &found) == 0) {
    quiet = found;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    intty = true;
    applygame();
  }
  if (!intty && !outtty) return;
  for (int sig : endings) handle(sig, finish);
  handle(SIGTSTP, suspend);
  handle(SIGCONT, resume);
  handle(SIGWINCH, resized);
}

void end() {
  if (intty) apply(found);
}

void reading(bool on) {
  echoing = on ? 1 : 0;
  applygame();
}

size windowsize() {
  winsize w{};
  if (!outtty || ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) != 0) return {};
  auto clamp = [](unsigned short n) { return static_cast<std::int16_t>(n < 32767 ? n : 32767); };
  return {clamp(w.ws_col), clamp(w.ws_row)};
}

void waitforsize(std::int16_t columns, std::int16_t rows) {
  if (!outtty) return;
  // SIGWINCH stays blocked except inside sigsuspend, so a resize between the
  // check and the wait cannot be missed.
  sigset_t winch, old;
  sigemptyset(&winch);
  sigaddset(&winch, SIGWINCH);
  sigprocmask(SIG_BLOCK, &winch, &old);
  for (;;) {
    const size s = windowsize();
    if (s.columns == 0 || (s.columns >= columns && s.rows >= rows)) break;
    sigsuspend(&old);
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void tableshown() {
  table = 1;
}

}  // namespace guts::tty
