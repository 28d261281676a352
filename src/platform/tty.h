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

#include <chrono>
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

// The size of the window the game draws for: the terminal on standard
// output, or where only standard input is one, as in `guts | tee game.log`,
// that terminal. A terminal that reports no size is taken to have LINES
// rows and COLUMNS columns where those are set, else 24 and 80. 0 for each
// where neither is a terminal.
struct size {
  std::int16_t columns = 0;
  std::int16_t rows = 0;
  bool operator==(const size&) const = default;
};
size windowsize();

// What draws on the terminal. It registers once (draws), and the terminal
// asks it what it needs: whether a window holds the screen, the notice for
// one that does not, the screen drawn anew for another window, where the
// answer to a question is typed and the row below the table.
class drawer {
 public:
  // Whether a window of that size holds the screen in one of its layouts.
  virtual bool fitsin(size window) const = 0;
  // The notice, in its colours, that says the window is too small.
  virtual std::string notice(size window) const = 0;
  // Draws the screen anew into the output, without flushing it, when its
  // layout does not suit the window: true; false when the screen as drawn
  // suits it, to be written again as it was.
  virtual bool relayout(size window) = 0;
  // The field of the answer to the question asked last.
  virtual field answerfield() const = 0;
  // The row below the table last drawn, where an interrupted game leaves
  // the cursor; 0 before the first table.
  virtual std::int16_t rowbelow() const = 0;

 protected:
  drawer() = default;
  ~drawer() = default;
  drawer(const drawer&) = default;
  drawer& operator=(const drawer&) = default;
};
void draws(drawer& d);

// While the window is too small for what draws, the notice is shown and the
// window waited on until it has grown, or the terminal has hung up. True
// when it waited. Returns false at once when standard output is not a
// terminal.
bool waitforsize();

// Redraws the screen if the window has changed its size, the game has been
// continued or a redraw was asked for since the last redraw; while the
// window is too small, shows the notice alone and waits until it has grown.
// True when it redrew.
bool catchup();

// Sleeps that many milliseconds, the screen redrawn at once when it is to
// be meanwhile: false, not having slept, where no terminal can call for a
// redraw.
bool nap(std::chrono::milliseconds length);

// Whether the game reads the keys of a terminal itself, through readkeys,
// and shows what is typed.
bool editing();
// The terminal's own keys for erasing and ending a line.
editkeys linekeys();
// The field where the answer to the question asked is typed, as what draws
// on the screen places it.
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
