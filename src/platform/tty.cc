#include "platform/tty.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>

#include "platform/screencopy.h"
#include "platform/writeall.h"
#include "terminal/anscolor.h"

namespace guts::tty {
namespace {

// Everything the handlers read is set before they are installed or is a
// sig_atomic_t, and they call only async-signal-safe functions.
volatile std::sig_atomic_t managing = 0;  // the terminal on standard input is the game's to set
bool outtty = false;                      // standard output is a terminal
termios found{};                          // the settings as begin found them
termios quiet{};                          // the same without echo
termios loud{};                           // the same with echo, for reads
volatile std::sig_atomic_t echoing = 0;
volatile std::sig_atomic_t table = 0;
cursormove belowtable;  // set before table
// The game's output to a terminal, kept to redraw the screen on SIGCONT.
screencopy screen(STDOUT_FILENO);
std::streambuf* original = nullptr;
volatile std::sig_atomic_t copying = 0;

// Signals that end the game once the terminal is put back. Ctrl-\ and a
// closed output pipe end it too, and must not leave echo off either.
constexpr std::array endings = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

constexpr std::string_view freshline = "\r\n";

// Colours off and the cursor out of the table's way, for whatever the shell
// writes next.
void leavescreen() {
  if (!outtty) return;
  writeall(STDOUT_FILENO, reset);
  writeall(STDOUT_FILENO, table ? belowtable.text() : freshline);
}

// TCSANOW, never a flush: keys typed ahead must stay in the input. Only in
// the foreground: in the background the terminal belongs to another job, and
// trying would stop the game with SIGTTOU.
void apply(const termios& t) {
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) tcsetattr(STDIN_FILENO, TCSANOW, &t);
}

void applygame() {
  if (managing) apply(echoing ? loud : quiet);
}

// Every handler holds off the others, so none runs inside another.
sigset_t handled() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : endings) sigaddset(&set, sig);
  for (int sig : {SIGTSTP, SIGCONT, SIGWINCH}) sigaddset(&set, sig);
  return set;
}

void handle(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_mask = handled();
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, nullptr);
}

// Installs the handler unless the signal was ignored at start, as under
// nohup or for a job started in the background by a shell without job
// control.
void handleunlessignored(int sig, void (*handler)(int)) {
  struct sigaction old {};
  if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  handle(sig, handler);
}

void mask(int how, int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(how, &set, nullptr);
}

// Delivers sig again with its default action, which ends or stops the game.
void redeliver(int sig) {
  handle(sig, SIG_DFL);
  mask(SIG_UNBLOCK, sig);
  raise(sig);
}

void finish(int sig) {
  leavescreen();
  if (managing) apply(found);
  redeliver(sig);
}

// Stops the game with the terminal as it was found. SIGCONT, held off until
// this returns, then sets it up again.
void suspend(int sig) {
  const int saved = errno;
  leavescreen();
  if (managing) apply(found);
  redeliver(sig);
  // Here again once the game is continued. A second Ctrl-Z waits until the
  // handler is back.
  mask(SIG_BLOCK, sig);
  handle(sig, suspend);
  errno = saved;
}

// Continued, perhaps after a shell has written over the table: in the
// foreground the settings are applied again and the screen redrawn.
void resume(int) {
  const int saved = errno;
  applygame();
  if (copying && tcgetpgrp(STDOUT_FILENO) == getpgrp()) screen.replay();
  errno = saved;
}

// Only to wake waitforsize.
void resized(int) {}

}  // namespace

void begin() {
  outtty = isatty(STDOUT_FILENO) == 1;
  const bool intty = isatty(STDIN_FILENO) == 1 && tcgetpgrp(STDIN_FILENO) == getpgrp() &&
                     tcgetattr(STDIN_FILENO, &found) == 0;
  if (intty) {
    quiet = found;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    loud = found;
    loud.c_lflag |= ECHO;
  }
  if (!intty && !outtty) return;
  if (outtty) {
    original = std::cout.rdbuf(&screen);
    copying = 1;
  }
  // The handlers first: no signal may end the game between echo going off
  // and a handler that turns it on again.
  for (int sig : endings) handleunlessignored(sig, finish);
  handleunlessignored(SIGTSTP, suspend);
  handle(SIGCONT, resume);
  handle(SIGWINCH, resized);
  if (intty) {
    managing = 1;
    applygame();
  }
}

void end() {
  // No handler may turn echo off again once the settings are back.
  const sigset_t set = handled();
  sigset_t old;
  sigprocmask(SIG_BLOCK, &set, &old);
  if (managing) apply(found);
  managing = 0;
  if (copying) {
    std::cout.flush();
    std::cout.rdbuf(original);
    copying = 0;
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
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

bool fits(size s, std::int16_t columns, std::int16_t rows) {
  return s.columns == 0 || s.rows == 0 || (s.columns >= columns && s.rows >= rows);
}

void waitforsize(std::int16_t columns, std::int16_t rows) {
  if (!outtty) return;
  // SIGWINCH stays blocked except inside sigsuspend, so a resize between the
  // check and the wait cannot be missed.
  sigset_t winch, old;
  sigemptyset(&winch);
  sigaddset(&winch, SIGWINCH);
  sigprocmask(SIG_BLOCK, &winch, &old);
  sigset_t waiting = old;
  sigdelset(&waiting, SIGWINCH);
  for (;;) {
    if (fits(windowsize(), columns, rows)) break;
    sigsuspend(&waiting);
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void tableshown(std::int16_t row) {
  if (table) return;
  belowtable = cursorto(1, row);
  table = 1;
}

}  // namespace guts::tty
