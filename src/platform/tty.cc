#include "platform/tty.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <string>

#include "platform/screencopy.h"
#include "platform/standardout.h"
#include "platform/writeall.h"
#include "terminal/anscolor.h"
#include "terminal/output.h"

namespace guts::tty {
namespace {

// Everything the handlers read is set before they are installed or is a
// sig_atomic_t, and they call only async-signal-safe functions.
volatile std::sig_atomic_t managing = 0;  // the terminal on standard input is the game's to set
bool outtty = false;                      // standard output is a terminal
// Standard input alone is a terminal, as in `guts | tee game.log`: the output
// may well reach that terminal through another program.
bool inputalone = false;
bool edits = false;  // the game reads keys and echoes them itself
termios found{};     // the settings as begin found them
termios quiet{};     // the game's: no echo (and no line editing when edits)
termios loud{};      // the same with echo, for reads
volatile std::sig_atomic_t echoing = 0;
volatile std::sig_atomic_t tabledrawn = 0;
cursormove belowtable;                  // set before tabledrawn
volatile std::sig_atomic_t left = 0;    // the screen is left for good
volatile std::sig_atomic_t redraw = 0;  // resized or continued since the last redraw
// The game's output to a terminal, kept to redraw the screen.
screencopy screen(STDOUT_FILENO);
output::sink original;
volatile std::sig_atomic_t copying = 0;
sigset_t beforedrawing;  // the signal mask while the game's output waits

// Signals that end the game once the terminal is put back. Ctrl-\ and a
// closed output pipe end it too, and must not leave echo off either.
constexpr std::array endings = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

constexpr std::string_view freshline = "\r\n";

// What the screen needs, as the table says.
size needed;
sizenotice notice = nullptr;
redrawer anew = nullptr;
std::int16_t width = 0;  // the columns laid out; needed's until told

void writeall(std::string_view s) {
  guts::writeall(STDOUT_FILENO, s);
}

// Colours off and the cursor shown, out of the table's way, for whatever the
// shell writes next.
departure leavingscreen() {
  return departure(tabledrawn ? belowtable.text() : freshline);
}

void leavescreen() {
  if (!outtty || left) return;
  writeall(leavingscreen().text());
}

// The last bytes of an output that is not the terminal, while the terminal
// types the keys: its own colours back, as a terminal reached through a pipe
// is left. The cursor needs nothing: only a terminal's output hides it.
void leaveoutput() {
  if (inputalone && !left) writeall(reset);
}

// TCSANOW, never a flush: keys typed ahead must stay in the input. Only in
// the foreground: in the background the terminal belongs to another job, and
// trying would stop the game with SIGTTOU.
void apply(const termios& t) {
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) tcsetattr(STDIN_FILENO, TCSANOW, &t);
}

void applygame() {
  if (managing) apply(echoing && !edits ? loud : quiet);
}

// Every handler holds off the others, so none runs inside another.
sigset_t handled() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : endings) sigaddset(&set, sig);
  for (int sig : {SIGTSTP, SIGCONT, SIGWINCH}) sigaddset(&set, sig);
  return set;
}

// The signals of a set held off for as long as it lives; then the mask is
// as it was before.
class signalblock {
 public:
  explicit signalblock(const sigset_t& set) { sigprocmask(SIG_BLOCK, &set, &before_); }
  ~signalblock() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  signalblock(const signalblock&) = delete;
  signalblock& operator=(const signalblock&) = delete;

  const sigset_t& before() const { return before_; }

 private:
  sigset_t before_;
};

// The terminal as the output's sink. The signals are held off while the
// output waits in the buffer and while it is written, so that a handler
// finds everything drawn so far on the screen and nothing half written.
// A terminal that has hung up answers EIO: its reader has gone, as from a
// closed pipe, and the game ends quietly.
bool toscreen(std::string_view bytes) {
  return screen.send(bytes) || writefailed(errno == EIO ? EPIPE : errno);
}

void holdsignals() {
  const sigset_t set = handled();
  sigprocmask(SIG_BLOCK, &set, &beforedrawing);
}

void releasesignals() {
  sigprocmask(SIG_SETMASK, &beforedrawing, nullptr);
}

// The signals after which the screen is redrawn.
sigset_t redrawing() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGCONT);
  sigaddset(&set, SIGWINCH);
  return set;
}

// The mask to wait with while they are held off: the one before, with them
// let in.
sigset_t waitingmask(const signalblock& held) {
  sigset_t waiting = held.before();
  sigdelset(&waiting, SIGCONT);
  sigdelset(&waiting, SIGWINCH);
  return waiting;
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
  leaveoutput();
  if (managing) apply(found);
  redeliver(sig);
}

// Whether another job holds the terminal on standard input (when in) or
// output (when out). A terminal that is gone or cannot say is nobody's.
bool heldbyanother(bool in, bool out) {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO}) {
    if (!(fd == STDIN_FILENO ? in : out)) continue;
    const pid_t holder = tcgetpgrp(fd);
    if (holder > 0 && holder != getpgrp()) return true;
  }
  return false;
}

// Whether the game is in the background of the terminal it uses.
bool inbackground() {
  return heldbyanother(managing != 0, outtty);
}

// Stops the game's job as the system stops a job in the background that
// writes to its terminal (SIGTTOU) or reads from it (SIGTTIN). A stop in an
// orphaned group, as when the game leads its own session, is discarded, as
// is one of a signal the game was started with ignored.
void stopforterminal(int sig = SIGTTOU) {
  mask(SIG_UNBLOCK, sig);
  kill(0, sig);
}

// Back at the terminal after a stop, or after a stop that the system
// discarded: in the foreground the game's settings again and the screen
// redrawn as soon as the game waits. A game continued in the background
// stops again before it touches the terminal, to go on from here once it
// is continued in the foreground.
void takeback() {
  if (!managing && !outtty) return;
  if (inbackground()) {
    stopforterminal();
    return;
  }
  applygame();
  if (copying) redraw = 1;
}

bool pending(int sig) {
  sigset_t set;
  sigpending(&set);
  return sigismember(&set, sig) == 1;
}

// Stops the game with the terminal as it was found. SIGCONT, held off until
// this returns, then takes the terminal back; where no continue can come,
// because the stop was discarded, this does at once.
void suspend(int sig) {
  const int saved = errno;
  leavescreen();
  if (managing) apply(found);
  redeliver(sig);
  // Here again once the game is continued. A second Ctrl-Z waits until the
  // handler is back.
  mask(SIG_BLOCK, sig);
  handle(sig, suspend);
  if (!pending(SIGCONT)) takeback();
  errno = saved;
}

// Continued, perhaps after a shell has written over the table, perhaps into
// the background.
void resume(int) {
  const int saved = errno;
  takeback();
  errno = saved;
}

// Resized: redrawn as soon as the game waits, and waitforsize woken.
void resized(int) {
  if (copying) redraw = 1;
}

// Sleeps until the window has at least that size or no longer knows it,
// calling each (when given) with every size too small. SIGWINCH and SIGCONT
// stay blocked except inside sigsuspend, so that a resize or a continue
// between the look and the wait cannot be missed.
void untilfits(std::int16_t columns, std::int16_t rows, void (*each)(size)) {
  const signalblock held(redrawing());
  const sigset_t waiting = waitingmask(held);
  for (size s = windowsize(); !fits(s, columns, rows); s = windowsize()) {
    if (each) each(s);
    sigsuspend(&waiting);
  }
}

// The size notice alone on the screen, written anew at each resize; none of
// it goes into the screen copy. The clear keeps the background of the colour
// in force, which is that of every colour the game writes.
void shownotice(size s) {
  writeall(std::string(clearscr) + (notice ? notice(s) : ""));
}

// Started in the background, as by `guts &`, the game stops before it
// touches the terminal or takes its settings, as its first write would stop
// it, until it is continued in the foreground. A stop the system discards
// leaves it in the background; SIGCONT is held off meanwhile to see that.
void startinforeground() {
  const bool in = isatty(STDIN_FILENO) == 1, out = isatty(STDOUT_FILENO) == 1;
  sigset_t cont;
  sigemptyset(&cont);
  sigaddset(&cont, SIGCONT);
  const signalblock held(cont);
  while (heldbyanother(in, out)) {
    stopforterminal();
    if (!pending(SIGCONT)) break;
    // The continue taken, for the next stop to be seen.
    sigprocmask(SIG_SETMASK, &held.before(), nullptr);
    sigprocmask(SIG_BLOCK, &cont, nullptr);
  }
}

// The notice the game wrote at the start stands until a resize or a
// continue, which may have left the shell's lines over it: then it is
// written anew, for the window's size.
void noticeagain(size s) {
  if (!redraw) return;
  redraw = 0;
  shownotice(s);
}

}  // namespace

void begin() {
  startinforeground();
  outtty = isatty(STDOUT_FILENO) == 1;
  const bool intty = isatty(STDIN_FILENO) == 1 && tcgetpgrp(STDIN_FILENO) == getpgrp() &&
                     tcgetattr(STDIN_FILENO, &found) == 0;
  edits = intty && outtty;
  inputalone = intty && !outtty;
  if (intty) {
    quiet = found;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    if (edits) {
      // Key by key: the game edits the line and echoes it in its own row.
      quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON);
      quiet.c_cc[VMIN] = 1;
      quiet.c_cc[VTIME] = 0;
    }
    loud = found;
    loud.c_lflag |= ECHO;
    // No flow control while the game holds the terminal: a stray Ctrl-S
    // would stop the screen with nothing on it to say so.
    for (termios* t : {&quiet, &loud}) t->c_iflag &= ~static_cast<tcflag_t>(IXON);
  }
  if (!intty && !outtty) return;
  if (outtty) {
    original = gameout.use({toscreen, holdsignals, releasesignals});
    copying = 1;
    gameout << hidecursor;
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

void farewell(std::string_view line) {
  if (!outtty || left) return;
  const signalblock held(handled());
  // In one write: what waits, the way off the table and the line.
  gameout << leavingscreen().text() << line << freshline;
  gameout.flush();
  left = 1;
}

void end() {
  // No handler may turn echo off again once the settings are back.
  gameout.flush();
  const signalblock held(handled());
  leavescreen();
  leaveoutput();
  left = 1;
  if (managing) apply(found);
  managing = 0;
  if (copying) {
    gameout.use(original);
    copying = 0;
  }
}

void reading(answer wanted) {
  const bool on = wanted != answer::none;
  if (outtty) gameout << (on ? showcursor : hidecursor);
  echoing = on ? 1 : 0;
  applygame();
}

bool editing() {
  return edits;
}

editkeys linekeys() {
  editkeys keys;
  keys.erase = static_cast<char>(found.c_cc[VERASE]);
  keys.kill = static_cast<char>(found.c_cc[VKILL]);
  keys.worderase = static_cast<char>(found.c_cc[VWERASE]);
  keys.endoffile = static_cast<char>(found.c_cc[VEOF]);
  return keys;
}

field fieldhere() {
  const screencopy::position p = screen.cursor();
  return fieldtoedge(p.row, p.column, width > 0 ? width : needed.columns);
}

std::ptrdiff_t readkeys(char* into, std::size_t room, std::int32_t waitms) {
  // The signals that ask for a redraw are held off except inside ppoll, so
  // that none can come between the look at the flag and the wait.
  const signalblock held(redrawing());
  const sigset_t waiting = waitingmask(held);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitms);
  for (;;) {
    if (catchup()) return redrawn;
    // A read in the background stops the game, as it stops any program;
    // continued in the foreground, it redraws first. Where the stop cannot
    // happen, the read itself fails at once, as any program's would.
    if (inbackground()) stopforterminal(SIGTTIN);
    std::timespec left{};
    if (waitms >= 0) {
      const auto ns = std::max(std::chrono::nanoseconds(0),
                               std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   until - std::chrono::steady_clock::now()));
      left = {static_cast<std::time_t>(ns.count() / 1'000'000'000),
              static_cast<long>(ns.count() % 1'000'000'000)};
    }
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (!inbackground()) {
      const int ready = ppoll(&p, 1, waitms >= 0 ? &left : nullptr, &waiting);
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0) return 0;
      if (ready == 0) return timedout;
    }
    const ssize_t n = read(STDIN_FILENO, into, room);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return n > 0 ? n : 0;
  }
}

void askredraw() {
  if (copying) redraw = 1;
}

void show(std::string_view bytes) {
  if (outtty) writeall(bytes);
}

bool catchup() {
  if (!redraw) return false;
  redraw = 0;
  gameout.flush();
  // Until the window holds the screen again.
  untilfits(needed.columns, needed.rows, shownotice);
  redraw = 0;
  if (anew == nullptr || !anew(windowsize())) {
    screen.replay();
    return true;
  }
  // Drawn anew, with the cursor hidden: shown again where a question waits,
  // in the same write.
  if (echoing) gameout << showcursor;
  gameout.flush();
  return true;
}

size windowsize() {
  winsize w{};
  if (!outtty || ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) != 0) return {};
  auto clamp = [](unsigned short n) { return static_cast<std::int16_t>(n < 32767 ? n : 32767); };
  return {clamp(w.ws_col), clamp(w.ws_row)};
}

void waitforsize(std::int16_t columns, std::int16_t rows) {
  if (outtty) untilfits(columns, rows, noticeagain);
}

void tableshown(std::int16_t row) {
  // A handler reads the row: none comes while it changes.
  const signalblock held(handled());
  belowtable = cursorto(1, row);
  tabledrawn = 1;
}

void fitting(size window, sizenotice line, redrawer redraw) {
  needed = window;
  notice = line;
  anew = redraw;
}

void laidout(std::int16_t columns) {
  width = columns;
}

}  // namespace guts::tty
