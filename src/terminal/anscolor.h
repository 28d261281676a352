// Screen control for an ANSI (ECMA-48) terminal: the escape character, the
// colour and clear strings, and cursor positioning.
//
// Colours are written into the output stream just before the text they
// colour, and stay in force until the next colour string.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace guts {

inline constexpr char escape = 27;

// ED 2 erases the screen; xterm and its kin leave the cursor where it was, so
// the clear carries a cursor-home as well: text written right after a clear
// starts at row 1, column 1.
inline constexpr const char* clearscr = "\x1b[2J\x1b[H";

// What the colours stand on: the terminal's own background, or black. The
// game's colours were chosen for the black of a PC console, and on a light
// background its grays, whites and yellows all but vanish; so on a terminal
// every colour string also selects black, unless the player keeps the
// terminal's own. The table's code never names the background.
enum class backdrop { terminal, black };

// The background of the name given on the command line: "black" or
// "terminal"; none for any other.
std::optional<backdrop> backdropnamed(std::string_view name);

// Which colour strings the game writes: the console's colours, or none (for
// players who set NO_COLOR: bold and resets stay, the colours go), on the
// background asked for. On black every string selects black, the background
// strings too; without colour, black keeps the text light on it: every
// foreground is light gray, bold for the light ones.
struct colouring {
  bool colour = true;
  backdrop background = backdrop::terminal;
};

// The colour strings, set once when the settings are known (usecolours),
// the console's until then. The dark foregrounds reset every attribute
// first; the light ones add bold.
inline const char* black = "\x1b[0;30m";
inline const char* blue = "\x1b[0;34m";
inline const char* green = "\x1b[0;32m";
inline const char* cyan = "\x1b[0;36m";
inline const char* red = "\x1b[0;31m";
inline const char* magenta = "\x1b[0;35m";
inline const char* brown = "\x1b[0;33m";
inline const char* lightgray = "\x1b[0;37m";
inline const char* darkgray = "\x1b[1;30m";
inline const char* lightblue = "\x1b[1;34m";
inline const char* lightgreen = "\x1b[1;32m";
inline const char* lightcyan = "\x1b[1;36m";
inline const char* lightred = "\x1b[1;31m";
inline const char* lightmagenta = "\x1b[1;35m";
inline const char* yellow = "\x1b[1;33m";
inline const char* white = "\x1b[1;37m";
inline const char* blackback = "\x1b[40m";
inline const char* blueback = "\x1b[44m";
inline const char* greenback = "\x1b[42m";
inline const char* cyanback = "\x1b[46m";
inline const char* redback = "\x1b[41m";
inline const char* magentaback = "\x1b[45m";
inline const char* brownback = "\x1b[43m";
inline const char* whiteback = "\x1b[47m";

// Sets every colour string for the colouring given; the one it replaces.
colouring usecolours(colouring c);
// The colouring in force.
colouring colours();

// Every attribute back to the terminal's default.
inline constexpr std::string_view reset = "\x1b[0m";
// The erase of the whole screen alone, as clearscr starts.
inline constexpr std::string_view erasescreen = "\x1b[2J";

// For a terminal only, never written into a pipe or a file: the cursor
// hidden or shown, the rest of the row erased.
inline constexpr std::string_view hidecursor = "\x1b[?25l";
inline constexpr std::string_view showcursor = "\x1b[?25h";
inline constexpr std::string_view erasetoend = "\x1b[K";
// The rest of the screen erased, from the cursor on.
inline constexpr std::string_view erasebelow = "\x1b[J";

// The escape string of one cursor move, built without the heap or a stream,
// so that a signal handler can write one prepared beforehand.
class cursormove {
 public:
  std::array<char, 16> bytes{};
  std::size_t length = 0;

  std::string_view text() const { return {bytes.data(), length}; }
};

// What leaves the screen to the shell in one write: every attribute back to
// the default, the cursor shown, then the move given. Built without the heap,
// so that a signal handler can write it.
class departure {
 public:
  explicit departure(std::string_view move);

  std::string_view text() const { return {bytes_.data(), length_}; }

 private:
  std::array<char, 40> bytes_{};
  std::size_t length_ = 0;
};

// The move to column x (1 to 80), row y (1 to 60); empty outside those bounds.
cursormove cursorto(std::int16_t x, std::int16_t y);

// Moves the cursor to column x (1 to 80), row y (1 to 60). Outside those
// bounds nothing at all is written and the cursor stays where it is.
void locate(std::int16_t x, std::int16_t y);

}  // namespace guts
