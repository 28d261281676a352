// The game's manners toward a real Unix terminal. The game was made for a
// console of 25 rows that echoes only while a program reads; a Unix tty
// echoes every key at once, scrolls at every line feed and often has 24
// rows. When standard input and output are both terminals, the game reads
// keys one by one, without the terminal's echo, and shows a typed line in
// the question's own row (the console's line editor); when only standard
// input is one, echo stays off except while the game reads an answer. Every
// way out puts the terminal back as it was found, colours off and the cursor
// shown on a fresh line; a game continued after Ctrl-Z or resized redraws
// its screen. With pipes and files none of this changes a byte or a setting,
// but one: while standard input is a terminal, an output that is not one
// ends with the colours reset, at every way out but a stop, for the terminal
// it may reach through another program (`guts | tee game.log`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lineeditor.h"

namespace guts::tty {

// Saves the terminal's settings, hides the cursor, installs the handlers of
// SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT and SIGWINCH,
// and turns echo off, and the terminal's line editing too when the game
// edits lines itself. A game started in the background of its terminal
// stops first, until it is continued in the foreground. Standard input is
// managed only when it is a terminal and the game is in its foreground; a
// game continued in the background stops again before it draws or reads.
// The handlers are installed when standard input or output is a terminal,
// so that an interrupted game also resets its colours. Signals that were
// ignored when the game started stay ignored. On a terminal the game's
// output goes through the screen copy, and those signals wait while output
// waits in the buffer, so that what was drawn before one is on the screen
// before the terminal is put back.
void begin();
// Leaves the screen as every way out does, unless that is done already, and
// puts the terminal's settings back as begin found them.
void end();

// After the last of the game's output: colours off, the cursor shown on a
// fresh line below the table, then the line given and a line end. Only on a
// terminal, and only once.
void farewell(std::string_view line);

// What a question waits for: nothing (none waits), one key (y or n) or a
// word (the name).
enum class answer : std::uint8_t { none, key, word };
// While a question waits: the cursor shown, and echo on when the terminal
// echoes for the game. Hidden and off again afterwards, with none.
void reading(answer wanted);

// The size of the terminal on standard output; 0 for each when it is not one
// or does not know its size.
struct size {
  std::int16_t columns = 0;
  std::int16_t rows = 0;
};
size windowsize();

// A window of size s holds that many columns and rows, or does not know its
// size.
bool fits(size s, std::int16_t columns, std::int16_t rows);

// Waits, sleeping, until the window has at least the size asked for or no
// longer knows its size. Returns at once when standard output is not a
// terminal.
void waitforsize(std::int16_t columns, std::int16_t rows);

// Tells the signal handlers that the screen holds a table from now on, even
// one half drawn, so that an interrupted game leaves the cursor at the start
// of that row below it rather than on the line after the cursor. The last
// call's row stands: a table drawn in another layout ends on another row.
void tableshown(std::int16_t row);

// What a redraw needs to know of the screen: the smallest window it fits in,
// the notice, in its colours, that says so while the window is smaller, and
// what draws the screen anew for a window it was not laid out for: true when
// it did, false when the screen as drawn suits the window and is written
// again as it was.
using sizenotice = std::string (*)(size window);
using redrawer = bool (*)(size window);
void fitting(size needed, sizenotice notice, redrawer redraw = nullptr);

// The columns the screen is laid out in, where a field at the cursor ends:
// the smallest window's until told otherwise.
void laidout(std::int16_t columns);

// Redraws the screen if the window was resized or the game continued since
// the last redraw; while the window is too small, shows the notice alone
// and waits until it has grown. The screen is drawn anew where its layout
// does not suit the window, else written again as it was. True when it
// redrew.
bool catchup();

// Whether the game reads the keys of a terminal itself, through readkeys,
// and shows what is typed.
bool editing();
// The terminal's own keys for erasing and ending a line.
editkeys linekeys();
// The field that starts at the cursor and ends at the right edge of the
// screen as laid out.
field fieldhere();
// What readkeys returns when the screen was redrawn meanwhile, and whatever
// stands over the game's own output is to be drawn again; and when the time
// it was given passed with no key.
inline constexpr std::ptrdiff_t redrawn = -1;
inline constexpr std::ptrdiff_t timedout = -2;
// Waits for keys, at most waitms milliseconds (-1: for as long as it takes),
// and reads those there are into the buffer: their count; 0 at the end of
// the input; redrawn or timedout.
std::ptrdiff_t readkeys(char* into, std::size_t room, std::int32_t waitms = -1);
// The screen drawn anew at the next catchup, even in a window of the size it
// was drawn for (Ctrl-L).
void askredraw();
// Writes bytes to the terminal that the screen copy does not keep, as the
// echo of a line being typed.
void show(std::string_view bytes);

}  // namespace guts::tty
