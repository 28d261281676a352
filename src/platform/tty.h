// The game's manners toward a real Unix terminal. The game was made for a
// console of 25 rows that echoes only while a program reads; a Unix tty
// echoes every key at once, scrolls at every line feed and often has 24
// rows. When standard input and output are both terminals, the
// game reads keys one by one, without the terminal's echo, and shows a typed
// line in the question's own row (the console's line editor); when only
// standard input is one, echo stays off except while the game reads an
// answer. Every way out puts the terminal back as it was found, colours off
// and the cursor shown on a fresh line; a game continued after Ctrl-Z or
// resized redraws its screen. With pipes and files none of this changes a
// byte or a setting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/lineeditor.h"

namespace guts::tty {

// Saves the terminal's settings, hides the cursor, installs the handlers of SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT and SIGWINCH, and turns echo
// off (and line editing too, when the game edits lines itself). Standard input is managed only when it is a terminal and the game is
// in its foreground; the handlers are installed when standard input or
// output is a terminal, so that an interrupted game also resets its colours.
// Signals that were ignored when the game started stay ignored.
void begin();
// Leaves the screen as every way out does, unless that is done already, and
// puts the terminal's settings back as begin found them.
void end();

// After the last of the game's output: colours off, the cursor shown on a
// fresh line below the table, then the line given and a line end. Only on a
// terminal, and only once.
void farewell(std::string_view line);

// While a question waits: the cursor shown, and echo on when the terminal
// echoes for the game. Hidden and off again afterwards.
void reading(bool on);

// Whether the game reads the keys of a terminal itself, through
// readkeys, and shows what is typed.
bool editing();
// The terminal's own keys for erasing and ending a line.
editkeys linekeys();
// The field that starts at the cursor, to the table's right edge.
field fieldhere();
// Waits for keys and reads those there are into the buffer. Their count; 0
// at the end of the input; -1 when the screen was redrawn meanwhile, after a
// resize or Ctrl-Z, and whatever stands over the game's output is to be
// drawn again.
std::ptrdiff_t readkeys(char* into, std::size_t room);
// Writes bytes to the terminal that the screen copy does not keep, as the
// echo of a line being typed.
void show(std::string_view bytes);

// Redraws the screen if the window was resized or the game continued since
// the last redraw; when the window has grown too small, first says so and
// waits until it is large enough. True when it redrew.
bool catchup();

// The size of the terminal on standard output; 0 for each when it is not one
// or does not know its size.
struct size {
  std::int16_t columns = 0;
  std::int16_t rows = 0;
};
size windowsize();

// The smallest window the table fits in: 80 columns, rows 1 to 23 for the
// table and one row for the cursor below it.
inline constexpr size needed{80, 24};

// Waits, sleeping, until the window has at least the size asked for or no
// longer knows its size. Returns at once when standard output is not a
// terminal.
void waitforsize(std::int16_t columns, std::int16_t rows);

// When standard output is a terminal too small for the table, says so in one
// line and waits until the window is enlarged. True when it waited: the
// screen then needs clearing.
bool fitwindow();

// What ends a table drawing: two line feeds, which leave the cursor on row
// 25. On a terminal, a move there instead, which a window of 24 rows stops
// at its bottom row and which never scrolls the table, not even when the
// screen is redrawn in a window smaller than the one it was drawn in.
std::string_view closingfeeds();

// Tells the signal handlers that the screen holds a table from now on, even
// one half drawn, so that an interrupted game leaves the cursor on a fresh
// line below it rather than on the line after the cursor.
void tableshown();

}  // namespace guts::tty
