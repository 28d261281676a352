// The game's manners toward a real Unix terminal. The game was made for a
// console of 25 rows that echoes only while a program reads; a Unix tty
// echoes every key at once and often has 24 rows. When standard input is a
// terminal, echo stays off except while the game reads an answer; signals
// that end or suspend the game first put the terminal back as it was found,
// and a game continued after Ctrl-Z redraws its screen. With pipes and files
// none of this changes a byte or a setting.
#pragma once

#include <cstdint>
#include <string_view>

namespace guts::tty {

// Saves the terminal's settings, installs the handlers of SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT and SIGWINCH, and turns echo
// off. Standard input is managed only when it is a terminal and the game is
// in its foreground; the handlers are installed when standard input or
// output is a terminal, so that an interrupted game also resets its colours.
// Signals that were ignored when the game started stay ignored.
void begin();
// Puts the terminal's settings back as begin found them.
void end();

// Echo on for the length of one read, off again afterwards.
void reading(bool on);

// The size of the terminal on standard output; 0 for each when it is not one
// or does not know its size.
struct size {
  std::int16_t columns = 0;
  std::int16_t rows = 0;
};
size windowsize();

// A window of that size holds that many columns and rows, or it does not
// know its size.
bool fits(size s, std::int16_t columns, std::int16_t rows);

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

// The line feeds that end a table drawing: two, which leave the cursor on
// row 25, unless the window has fewer rows; then one, which leaves it on the
// bottom row instead of scrolling the table up.
std::string_view closingfeeds();

// Tells the signal handlers that the screen holds a table from now on, even
// one half drawn, so that an interrupted game leaves the cursor on a fresh
// line below it rather than on the line after the cursor.
void tableshown();

}  // namespace guts::tty
