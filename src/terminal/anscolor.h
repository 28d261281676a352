// Screen control for an ANSI (ECMA-48) terminal: the escape character, the
// colour and clear strings, and cursor positioning.
//
// Colours are written into the output stream just before the text they
// colour, and stay in force until the next colour string.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace guts {

inline constexpr char escape = 27;

// ED 2 erases the screen; xterm and its kin leave the cursor where it was, so
// the clear carries a cursor-home as well: text written right after a clear
// starts at row 1, column 1.
inline constexpr const char* clearscr = "\x1b[2J\x1b[H";

// The dark foregrounds reset every attribute first; the light ones add bold.
inline constexpr const char* black = "\x1b[0;30m";
inline constexpr const char* blue = "\x1b[0;34m";
inline constexpr const char* green = "\x1b[0;32m";
inline constexpr const char* cyan = "\x1b[0;36m";
inline constexpr const char* red = "\x1b[0;31m";
inline constexpr const char* magenta = "\x1b[0;35m";
inline constexpr const char* brown = "\x1b[0;33m";
inline constexpr const char* lightgray = "\x1b[0;37m";
inline constexpr const char* darkgray = "\x1b[1;30m";
inline constexpr const char* lightblue = "\x1b[1;34m";
inline constexpr const char* lightgreen = "\x1b[1;32m";
inline constexpr const char* lightcyan = "\x1b[1;36m";
inline constexpr const char* lightred = "\x1b[1;31m";
inline constexpr const char* lightmagenta = "\x1b[1;35m";
inline constexpr const char* yellow = "\x1b[1;33m";
inline constexpr const char* white = "\x1b[1;37m";
inline constexpr const char* blackback = "\x1b[40m";
inline constexpr const char* blueback = "\x1b[44m";
inline constexpr const char* greenback = "\x1b[42m";
inline constexpr const char* cyanback = "\x1b[46m";
inline constexpr const char* redback = "\x1b[41m";
inline constexpr const char* magentaback = "\x1b[45m";
inline constexpr const char* brownback = "\x1b[43m";
inline constexpr const char* whiteback = "\x1b[47m";

// Every attribute back to the terminal's default.
inline constexpr std::string_view reset = "\x1b[0m";
// The erase of the whole screen alone, as clearscr starts.
inline constexpr std::string_view erasescreen = "\x1b[2J";

// For a terminal only, never written into a pipe or a file: the cursor
// hidden or shown, the rest of the row erased.
inline constexpr std::string_view hidecursor = "\x1b[?25l";
inline constexpr std::string_view showcursor = "\x1b[?25h";
inline constexpr std::string_view erasetoend = "\x1b[K";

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
