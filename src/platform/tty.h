// The game's manners toward a real Unix terminal. The game was made for a
// console that echoes only while a program reads and has 25 rows; a Unix tty
// echoes every key at once and often has 24. When standard input is a
// terminal, echo stays off except while the game reads an answer; signals
// that end or suspend the game first put the terminal back as it was found.
// With pipes and files none of this does anything.
#pragma once

#include <cstdint>

namespace guts::tty {

// Saves the terminal's settings, turns echo off and installs the handlers of
// SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT and SIGWINCH. Does nothing when
// standard input is not a terminal (the handlers are still installed, so
// that an interrupted game resets its colours).
void begin();
// Puts the terminal's settings back as begin found them.
void end();

// Echo on for the length of one read, off again afterwards.
void reading(bool on);

// The size of the terminal on standard output; 0 for each when it is not one.
struct size {
  std::int16_t columns = 0;
  std::int16_t rows = 0;
};
size windowsize();

// Waits, sleeping, until the window has at least the size asked for. Returns
// at once when standard output is not a terminal.
void waitforsize(std::int16_t columns, std::int16_t rows);

// Tells the signal handlers that a table is on the screen, so that an
// interrupted game leaves the cursor on a fresh line below it.
void tableshown();

}  // namespace guts::tty
