// The game's manners toward a real Unix terminal. The game was made for a
// console of 25 rows that echoes only while a program reads; a Unix tty
// echoes every key at once and often has 24 rows. When standard input is a
// terminal, echo stays off except while the game reads an answer; signals
// that end or suspend the game first put the terminal back as it was found,
// and a game continued after Ctrl-Z redraws its screen. With pipes and files
// none of this changes a byte or a setting.
#pragma once

#include <cstdint>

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

// A window of size s holds that many columns and rows, or does not know its
// size.
bool fits(size s, std::int16_t columns, std::int16_t rows);

// Waits, sleeping, until the window has at least the size asked for or no
// longer knows its size. Returns at once when standard output is not a
// terminal.
void waitforsize(std::int16_t columns, std::int16_t rows);

// Tells the signal handlers that the screen holds a table from now on, even
// one half drawn, so that an interrupted game leaves the cursor at the start
// of that row below it rather than on the line after the cursor. The first
// call's row stands.
void tableshown(std::int16_t row);

}  // namespace guts::tty
