#include "platform/tty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/reader.h"
#include "platform/standardout.h"
#include "platform/ttyscreen.h"
#include "platform/writeall.h"
#include "terminal/anscolor.h"
#include "terminal/output.h"

namespace guts::tty {
namespace {

// Everything the game keeps of the terminal it plays on, beside the screen
// (ttyscreen.h). What the handlers read is set before they are installed or
// is a sig_atomic_t, and they call only async-signal-safe functions.
struct unixterminal {
  bool outtty = false;  // standard output is a terminal
  // Standard input alone is a terminal, as in `guts | tee game.log`: the
  // output may well reach that terminal through another program.
  bool inputalone = false;
  bool edits = false;  // the game reads keys and echoes them itself
  termios found{};     // the settings as begin found them
  termios quiet{};     // the game's: no echo (and no line editing when edits)
  termios loud{};      // the same with echo, for reads
  // The self-pipe: the handlers write a byte into it, and every wait looks
  // at its reading end, so that no signal can slip in before a wait.
  std::array<int, 2> wake = {-1, -1};
  // The terminal the game draws for and reads from: its output, else its
  // input where only that is one, as in `guts | tee game.log`; -1 for none.
  int drawnon = -1;
  volatile std::sig_atomic_t managing = 0;  // the terminal on standard input is the game's to set
  volatile std::sig_atomic_t copying = 0;   // the output goes through the screen copy
  volatile std::sig_atomic_t resized = 0;   // a SIGWINCH since the last look at the size
  volatile std::sig_atomic_t again = 0;     // continued, or asked: drawn again whatever the size
  sigset_t beforedrawing{};                 // the signal mask while the game's output waits
};
unixterminal term;

// Signals that end the game once the terminal is put back. Ctrl-\ and a
// closed output pipe end it too, and must not leave echo off either.
constexpr std::array endings = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

void writeall(std::string_view s) {
  guts::writeall(STDOUT_FILENO, s);
}

void leavescreen() {
  if (!term.outtty || onscreen.left) return;
  writeall(leavingscreen().text());
}

// The last bytes of an output that is not the terminal, while the terminal
// types the keys: its own colours back, as a terminal reached through a pipe
// is left. The cursor needs nothing: only a terminal's output hides it.
void leaveoutput() {
  if (term.inputalone && !onscreen.left) writeall(reset);
}

// TCSANOW, never a flush: keys typed ahead must stay in the input. Only in
// the foreground: in the background the terminal belongs to another job, and
// trying would stop the game with SIGTTOU.
void apply(const termios& t) {
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) tcsetattr(STDIN_FILENO, TCSANOW, &t);
}

void applygame() {
  if (term.managing) apply(onscreen.asking && !term.edits ? term.loud : term.quiet);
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

 private:
  sigset_t before_;
};

// The game's output as the output's sink, through the screen copy. The
// signals are held off while the output waits in the buffer and while it is
// written, so that a handler finds everything drawn so far on the screen
// and nothing half written. A terminal that has hung up answers EIO: its
// reader has gone, as from a closed pipe, and the game ends quietly.
bool toscreen(std::string_view bytes) {
  return onscreen.copy.send(bytes) || writefailed(errno == EIO ? EPIPE : errno);
}

void holdsignals() {
  const sigset_t set = handled();
  sigprocmask(SIG_BLOCK, &set, &term.beforedrawing);
}

// What was written is on the screen: the handlers may leave below the table
// drawn in it.
void releasesignals() {
  notetable();
  sigprocmask(SIG_SETMASK, &term.beforedrawing, nullptr);
}

// Wakes the game's wait from a handler.
void wakeup() {
  if (term.wake[1] < 0) return;
  const char byte = 0;
  const ssize_t ignored = write(term.wake[1], &byte, 1);
  static_cast<void>(ignored);  // a full pipe wakes the wait as well
}

// Empties the self-pipe before the game looks at what the handlers noted.
void drainwake() {
  std::array<char, 64> bytes{};
  while (term.wake[0] >= 0 && read(term.wake[0], bytes.data(), bytes.size()) > 0) {
  }
}

// Both ends of the self-pipe non-blocking (a handler never waits on it, a
// drain never hangs) and closed in any program the game might start.
void openwake() {
  if (pipe(term.wake.data()) != 0) {
    term.wake = {-1, -1};
    return;
  }
  for (int fd : term.wake) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
  }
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
  if (term.managing) apply(term.found);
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
  return heldbyanother(term.managing != 0, term.outtty);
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
  if (!term.managing && !term.copying) return;
  if (inbackground()) {
    stopforterminal();
    return;
  }
  applygame();
  if (term.copying) {
    term.again = 1;
    wakeup();
  }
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
  if (term.managing) apply(term.found);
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

// Resized: the size looked at as soon as the game waits, or at once when
// it waits already.
void resized(int) {
  const int saved = errno;
  if (term.copying) {
    term.resized = 1;
    wakeup();
  }
  errno = saved;
}

// When a wait ends at the latest.
struct deadline {
  std::chrono::steady_clock::time_point until{};
  bool forever = true;
  // The milliseconds left, from 0 to the longest a poll takes; -1 for none.
  int left() const {
    if (forever) return -1;
    const auto ms =
        std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(ms.count(), 0, INT32_MAX));
  }
};
deadline after(std::chrono::milliseconds length) {
  return {std::chrono::steady_clock::now() + length, false};
}

// What a wait looks at besides the self-pipe: the keys on standard input,
// the terminal's hangup, or nothing.
enum class watch : std::uint8_t { keys, hangup, nothing };
// What ended it.
enum class woken : std::uint8_t { keys, handler, time, hangup };

// Waits until the deadline for a handler's byte in the self-pipe, and what
// else it watches. A signal wakes it through the pipe alone, whose byte
// stays there until drained: one that comes just before the wait ends it at
// once. A terminal that has hung up, or that a wait cannot watch, ends the
// wait as a hangup: never a wait forever.
woken waitfor(watch what, deadline d) {
  std::array<pollfd, 2> fds{};
  fds[0] = {term.wake[0], POLLIN, 0};
  const int watched = what == watch::keys ? STDIN_FILENO : term.drawnon;
  fds[1] = {watched, static_cast<short>(what == watch::keys ? POLLIN : 0), 0};
  const nfds_t count = what == watch::nothing || watched < 0 ? 1 : 2;
  for (;;) {
    const int ready = poll(fds.data(), count, d.left());
    // Without a self-pipe the interruption is all there is to go by.
    if (ready < 0 && errno == EINTR && term.wake[0] >= 0) continue;
    if (ready < 0) return errno == EINTR ? woken::handler : woken::hangup;
    if (ready == 0) return woken::time;
    if (fds[0].revents != 0) return woken::handler;
    return what == watch::keys && (fds[1].revents & POLLNVAL) == 0 ? woken::keys : woken::hangup;
  }
}

// The terminal has hung up while the game waited for something else than a
// key: the game ends as SIGHUP ends it. Under nohup, which ignores SIGHUP,
// it goes on, and ends at its next read or write, which fail.
void hungup() {
  struct sigaction old {};
  if (sigaction(SIGHUP, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  raise(SIGHUP);
}

// Sleeps until the window holds the screen or no longer knows its size,
// calling each (when given) with every size too small; or until the
// terminal hangs up. True when it waited.
bool untilfits(void (*each)(size)) {
  bool waited = false;
  for (;;) {
    drainwake();
    const size s = windowsize();
    if (holds(s)) return waited;
    waited = true;
    if (each) each(s);
    if (waitfor(watch::hangup, {}) == woken::hangup) {
      hungup();
      return true;
    }
  }
}

// The size notice alone on the screen, written anew at each resize, the
// cursor hidden under it; none of it goes into the screen copy. The clear
// keeps the background of the colour in force, which is that of every
// colour the game writes.
void shownotice(size s) {
  const std::string notice = onscreen.table ? onscreen.table->notice(s) : "";
  writeall(std::string(hidecursor) + std::string(clearscr) + notice);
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
  sigset_t before;
  sigprocmask(SIG_BLOCK, &cont, &before);
  while (heldbyanother(in, out)) {
    stopforterminal();
    if (!pending(SIGCONT)) break;
    // The continue taken, for the next stop to be seen.
    sigprocmask(SIG_SETMASK, &before, nullptr);
    sigprocmask(SIG_BLOCK, &cont, nullptr);
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

// The notice the game wrote at the start stands until a resize or a
// continue, which may have left the shell's lines over it: then it is
// written anew, for the window's size.
void noticeagain(size s) {
  if (!term.resized && !term.again) return;
  term.resized = 0;
  term.again = 0;
  shownotice(s);
}

// A count of rows or columns from the environment: digits only, from 1 to
// 9999; 0 otherwise.
std::int16_t fromenvironment(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr) return 0;
  const std::string_view digits(text);
  if (digits.empty() || digits.size() > 4 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  std::int16_t n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n;
}

// Reads the keys of a terminal in its own line discipline, as standard
// input does, waking for a redraw meanwhile: the screen is drawn for that
// terminal though the output goes elsewhere.
std::size_t fromterminal(char* into, std::size_t room) {
  for (;;) {
    drainwake();
    catchup();
    if (inbackground()) stopforterminal(SIGTTIN);
    if (!inbackground() && waitfor(watch::keys, {}) == woken::handler) continue;
    const ssize_t n = read(STDIN_FILENO, into, room);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return n > 0 ? static_cast<std::size_t>(n) : 0;
  }
}

}  // namespace

void begin() {
  startinforeground();
  term.outtty = isatty(STDOUT_FILENO) == 1;
  const bool intty = isatty(STDIN_FILENO) == 1 && tcgetpgrp(STDIN_FILENO) == getpgrp() &&
                     tcgetattr(STDIN_FILENO, &term.found) == 0;
  term.edits = intty && term.outtty;
  term.inputalone = intty && !term.outtty;
  if (intty) {
    term.quiet = term.found;
    term.quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    if (term.edits) {
      // Key by key: the game edits the line and echoes it in its own row.
      term.quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON);
      term.quiet.c_cc[VMIN] = 1;
      term.quiet.c_cc[VTIME] = 0;
    }
    term.loud = term.found;
    term.loud.c_lflag |= ECHO;
    // No flow control while the game holds the terminal: a stray Ctrl-S
    // would stop the screen with nothing on it to say so.
    for (termios* t : {&term.quiet, &term.loud}) t->c_iflag &= ~static_cast<tcflag_t>(IXON);
  }
  if (!intty && !term.outtty) return;
  term.drawnon = term.outtty ? STDOUT_FILENO : STDIN_FILENO;
  openwake();
  // The screen is drawn for the terminal, and redrawn, even where only
  // standard input is one: the output is likely to reach it.
  onscreen.original = gameout.use({toscreen, holdsignals, releasesignals});
  term.copying = 1;
  if (term.outtty) gameout << hidecursor;
  // The handlers first: no signal may end the game between echo going off
  // and a handler that turns it on again.
  for (int sig : endings) handleunlessignored(sig, finish);
  handleunlessignored(SIGTSTP, suspend);
  handle(SIGCONT, resume);
  handle(SIGWINCH, resized);
  onscreen.drawnfor = windowsize();
  if (intty) {
    term.managing = 1;
    applygame();
  }
  if (term.inputalone) gamein.use(fromterminal);
}

void farewell(std::string_view line) {
  if (!term.outtty || onscreen.left) return;
  const signalblock held(handled());
  // In one write: what waits, the way off the table and the line.
  gameout << farewelltext(line);
  gameout.flush();
  onscreen.left = 1;
}

void end() {
  // No handler may turn echo off again once the settings are back.
  gameout.flush();
  const signalblock held(handled());
  leavescreen();
  leaveoutput();
  onscreen.left = 1;
  if (term.managing) apply(term.found);
  term.managing = 0;
  if (term.copying) {
    gameout.use(onscreen.original);
    term.copying = 0;
  }
}

void reading(answer wanted) {
  const bool on = wanted != answer::none;
  if (term.outtty) gameout << (on ? showcursor : hidecursor);
  onscreen.asking = on ? 1 : 0;
  applygame();
}

bool editing() {
  return term.edits;
}

editkeys linekeys() {
  editkeys keys;
  keys.erase = static_cast<char>(term.found.c_cc[VERASE]);
  keys.kill = static_cast<char>(term.found.c_cc[VKILL]);
  keys.worderase = static_cast<char>(term.found.c_cc[VWERASE]);
  keys.endoffile = static_cast<char>(term.found.c_cc[VEOF]);
  return keys;
}

std::ptrdiff_t readkeys(char* into, std::size_t room, std::int32_t waitms) {
  const deadline d = waitms < 0 ? deadline{} : after(std::chrono::milliseconds(waitms));
  for (;;) {
    drainwake();
    if (catchup()) return redrawn;
    // A read in the background stops the game, as it stops any program;
    // continued in the foreground, it redraws first. Where the stop cannot
    // happen, the read itself fails at once, as any program's would.
    if (inbackground()) stopforterminal(SIGTTIN);
    if (!inbackground()) {
      const woken w = waitfor(watch::keys, d);
      if (w == woken::handler) continue;
      if (w == woken::time) return timedout;
    }
    const ssize_t n = read(STDIN_FILENO, into, room);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return n > 0 ? n : 0;
  }
}

void askredraw() {
  if (term.copying) term.again = 1;
}

void show(std::string_view bytes) {
  if (term.outtty) writeall(bytes);
}

bool catchup() {
  if (!term.resized && !term.again) return false;
  const bool asked = term.again != 0;
  term.resized = 0;
  term.again = 0;
  // A resize that leaves the size as it was leaves the screen as it is.
  if (!asked && windowsize() == onscreen.drawnfor) return false;
  gameout.flush();
  // Until the window holds the screen again; a resize or a continue
  // meanwhile is seen by the redraw that follows.
  untilfits(shownotice);
  term.resized = 0;
  term.again = 0;
  drawagain(windowsize());
  return true;
}

bool nap(std::chrono::milliseconds length) {
  if (term.wake[0] < 0) return false;
  const deadline d = after(length);
  while (d.left() > 0) {
    drainwake();
    catchup();
    waitfor(watch::nothing, d);
  }
  return true;
}

size windowsize() {
  const int fd = term.drawnon;
  winsize w{};
  if (fd < 0 || ioctl(fd, TIOCGWINSZ, &w) != 0) return {};
  auto clamp = [](unsigned short n) { return static_cast<std::int16_t>(n < 32767 ? n : 32767); };
  size s{clamp(w.ws_col), clamp(w.ws_row)};
  // A terminal that does not know its size, as a serial line's.
  if (s.columns == 0) s.columns = fromenvironment("COLUMNS");
  if (s.rows == 0) s.rows = fromenvironment("LINES");
  if (s.columns == 0) s.columns = 80;
  if (s.rows == 0) s.rows = 24;
  return s;
}

bool waitforsize() {
  if (term.drawnon < 0) return false;
  const size s = windowsize();
  if (holds(s)) return false;
  gameout << (onscreen.table ? onscreen.table->notice(s) : "");
  gameout.flush();
  untilfits(noticeagain);
  onscreen.drawnfor = windowsize();
  return true;
}

}  // namespace guts::tty
