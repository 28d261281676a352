#include "platform/tty.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "platform/pause.h"
#include "platform/standardout.h"
#include "platform/ttyscreen.h"
#include "platform/web/page.h"
#include "platform/writeall.h"
#include "terminal/anscolor.h"
#include "terminal/output.h"

// The terminal's manners in the page: the emulator is the terminal, a
// window the page sizes for its screen, in one of the table's layouts, and
// sizes again when the screen turns; no signal stops or ends it. The game
// edits every line itself, and its output goes through a screen copy, as on
// a terminal, to draw the screen again.
namespace guts::tty {
namespace {

bool again = false;  // drawn again at the next catchup, whatever the size

// The emulator as the output's sink.
bool toscreen(std::string_view bytes) {
  return onscreen.copy.send(bytes) || writefailed(errno);
}

void leavescreen() {
  if (!onscreen.left) show(leavingscreen().text());
}

}  // namespace

void begin() {
  page::open();
  onscreen.drawnfor = windowsize();
  onscreen.original = gameout.use({toscreen});
  gameout << hidecursor;
}

void end() {
  gameout.flush();
  notetable();
  leavescreen();
  onscreen.left = 1;
  gameout.use(onscreen.original);
}

void farewell(std::string_view line) {
  if (onscreen.left) return;
  gameout.flush();
  show(farewelltext(line));
  onscreen.left = 1;
}

void reading(answer wanted) {
  constexpr std::array<std::string_view, 3> names = {"", "key", "word"};
  onscreen.asking = wanted != answer::none ? 1 : 0;
  gameout << (onscreen.asking ? showcursor : hidecursor);
  page::waiting(names[static_cast<std::size_t>(wanted)]);
  // The pace as the page's switch stands once an answer is read.
  if (wanted == answer::none) hurry(page::hurried());
}

size windowsize() {
  return {page::columns(), page::rows()};
}

// The page's window always holds the table in one of its layouts.
bool waitforsize() {
  return false;
}

// Nothing stops the page; a screen turned resizes its window, and the
// screen is drawn anew in the layout of the new size (or, before the table
// is, written again as it was).
bool catchup() {
  const size now = windowsize();
  if (!again && now == onscreen.drawnfor) return false;
  again = false;
  drawagain(now);
  return true;
}

// The page's pauses are its own (web/sleep.cc).
bool nap(std::chrono::milliseconds) {
  return false;
}

bool editing() {
  return true;
}

// A terminal's usual keys: Backspace, Ctrl-U, Ctrl-W and Ctrl-D.
editkeys linekeys() {
  return {};
}

std::ptrdiff_t readkeys(char* into, std::size_t room, std::int32_t waitms) {
  for (;;) {
    if (catchup()) return redrawn;
    const std::ptrdiff_t n = page::readkeys(into, room, waitms);
    if (n >= 0 || n == timedout) return n;
  }
}

void askredraw() {
  again = true;
}

void show(std::string_view bytes) {
  writeall(STDOUT_FILENO, bytes);
}

}  // namespace guts::tty
