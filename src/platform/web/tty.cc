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

// The terminal's manners in the page: the emulator is the terminal, a fixed
// window that no signal resizes, stops or ends. The game edits every line
// itself, and its output goes through a screen copy, as on a terminal, to
// know where the cursor stands.
namespace guts::tty {
namespace {

screencopy screen(STDOUT_FILENO);  // writes to the emulator (writeall)
output::sink original;
bool left = false;  // the screen is left for good
bool tabledrawn = false;
cursormove belowtable;  // set once table is
size needed;
std::int16_t width = 0;  // the columns laid out; needed's until told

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
  page::summed(line);
}

void reading(answer wanted) {
  constexpr std::array<std::string_view, 3> names = {"", "key", "word"};
  gameout << (wanted != answer::none ? showcursor : hidecursor);
  page::waiting(names[static_cast<std::size_t>(wanted)]);
  // The pace as the page's switch stands once an answer is read.
  if (wanted == answer::none) hurry(page::hurried());
}

size windowsize() {
  return {page::columns, page::rows};
}

// The page's window never changes size, and holds the table.
void waitforsize(std::int16_t, std::int16_t) {}

void tableshown(std::int16_t row) {
  belowtable = cursorto(1, row);
  tabledrawn = true;
  page::tabled();
}

// The notice is never needed, nor a redraw: the window holds the table in
// the layout chosen for its size when the game opens.
void fitting(size window, sizenotice, redrawer) {
  needed = window;
}

void laidout(std::int16_t columns) {
  width = columns;
}

// Nothing resizes or stops the page.
bool catchup() {
  return false;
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

std::ptrdiff_t readkeys(char* into, std::size_t room) {
  return static_cast<std::ptrdiff_t>(page::readkeys(into, room));
}

void show(std::string_view bytes) {
  writeall(STDOUT_FILENO, bytes);
}

}  // namespace guts::tty
