#include "platform/tty.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "platform/pause.h"
#include "platform/screencopy.h"
#include "platform/standardout.h"
#include "platform/web/page.h"
#include "platform/writeall.h"
#include "terminal/anscolor.h"
#include "terminal/output.h"

// The terminal's manners in the page: the emulator is the terminal, a
// window the page sizes for its screen, in one of the table's layouts, and
// sizes again when the screen turns; no signal stops or ends it. The game
// edits every line itself, and its output goes through a screen copy, as on
// a terminal, to know where the cursor stands.
namespace guts::tty {
namespace {

screencopy screen(STDOUT_FILENO);  // writes to the emulator (writeall)
output::sink original;
bool left = false;  // the screen is left for good
bool tabledrawn = false;
cursormove belowtable;  // set once table is
size needed;
std::int16_t width = 0;  // the columns laid out; needed's until told
redrawer anew = nullptr;
size drawnfor;        // the window the screen was drawn for
bool asking = false;  // a question waits, its cursor shown
bool again = false;   // drawn anew at the next catchup, whatever the size

constexpr std::string_view freshline = "\r\n";

// The emulator as the output's sink.
bool toscreen(std::string_view bytes) {
  return screen.send(bytes) || writefailed(errno);
}

// Colours off and the cursor shown, out of the table's way: the screen as
// the game leaves it.
departure leavingscreen() {
  return departure(tabledrawn ? belowtable.text() : freshline);
}

void leavescreen() {
  if (!left) show(leavingscreen().text());
}

}  // namespace

void begin() {
  page::open();
  drawnfor = windowsize();
  original = gameout.use({toscreen});
  gameout << hidecursor;
}

void end() {
  gameout.flush();
  leavescreen();
  left = true;
  gameout.use(original);
}

void farewell(std::string_view line) {
  if (left) return;
  gameout.flush();
  std::string all(leavingscreen().text());
  show(all.append(line).append(freshline));
  left = true;
}

void reading(answer wanted) {
  constexpr std::array<std::string_view, 3> names = {"", "key", "word"};
  asking = wanted != answer::none;
  gameout << (asking ? showcursor : hidecursor);
  page::waiting(names[static_cast<std::size_t>(wanted)]);
  // The pace as the page's switch stands once an answer is read.
  if (wanted == answer::none) hurry(page::hurried());
}

size windowsize() {
  return {page::columns(), page::rows()};
}

// The page's window always holds the table in one layout or the other.
void waitforsize(std::int16_t, std::int16_t) {}

void tableshown(std::int16_t row) {
  belowtable = cursorto(1, row);
  tabledrawn = true;
}

// The notice is never needed: the window holds the table in the layout
// chosen for its size.
void fitting(size window, sizenotice, redrawer redraw) {
  needed = window;
  anew = redraw;
}

void laidout(std::int16_t columns) {
  width = columns;
}

// Nothing stops the page; a screen turned resizes its window, and the
// screen is drawn anew in the layout of the new size (or, before the table
// is, written again as it was).
bool catchup() {
  const size now = windowsize();
  if (!again && now.columns == drawnfor.columns && now.rows == drawnfor.rows) return false;
  again = false;
  drawnfor = now;
  gameout.flush();
  if (anew == nullptr || !anew(now)) {
    screen.replay();
    return true;
  }
  // Drawn anew with the cursor hidden: shown again where a question waits.
  if (asking) gameout << showcursor;
  gameout.flush();
  return true;
}

bool editing() {
  return true;
}

// A terminal's usual keys: Backspace, Ctrl-U, Ctrl-W and Ctrl-D.
editkeys linekeys() {
  return {};
}

field fieldhere() {
  const screencopy::position p = screen.cursor();
  return fieldtoedge(p.row, p.column, width > 0 ? width : needed.columns);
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
