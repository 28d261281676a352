/*
 * Builds the escape strings that colour text and place the cursor. The colour names are shared
 * pointers, and usecolours aims them all at one column of a fixed table, so later writes through
 * them take the new colouring while text already written keeps its own. Cursor moves are put
 * together in small fixed buffers: locate writes one to gameout, and departure joins one to the
 * strings that restore the terminal.
 */
#include "terminal/anscolor.h"

#include <algorithm>

#include "terminal/output.h"

namespace guts {
namespace {

// One colour string as each colouring writes it: the console's, on black,
// without colour, without colour on black.
struct colourstring {
  // The address of the shared pointer, not of its text, so that usecolours can aim it elsewhere.
  const char** name;
  std::array<const char*, 4> in;
};

constexpr std::array<colourstring, 24> colourstrings = {{
    {&black, {"\x1b[0;30m", "\x1b[0;30;40m", "\x1b[0m", "\x1b[0;37;40m"}},
    {&blue, {"\x1b[0;34m", "\x1b[0;34;40m", "\x1b[0m", "\x1b[0;37;40m"}},
    {&green, {"\x1b[0;32m", "\x1b[0;32;40m", "\x1b[0m", "\x1b[0;37;40m"}},
    {&cyan, {"\x1b[0;36m", "\x1b[0;36;40m", "\x1b[0m", "\x1b[0;37;40m"}},
    {&red, {"\x1b[0;31m", "\x1b[0;31;40m", "\x1b[0m", "\x1b[0;37;40m"}},
    {&magenta, {"\x1b[0;35m", "\x1b[0;35;40m", "\x1b[0m", "\x1b[0;37;40m"}},
    {&brown, {"\x1b[0;33m", "\x1b[0;33;40m", "\x1b[0m", "\x1b[0;37;40m"}},
    {&lightgray, {"\x1b[0;37m", "\x1b[0;37;40m", "\x1b[0m", "\x1b[0;37;40m"}},
    {&darkgray, {"\x1b[1;30m", "\x1b[1;30;40m", "\x1b[1m", "\x1b[1;37;40m"}},
    {&lightblue, {"\x1b[1;34m", "\x1b[1;34;40m", "\x1b[1m", "\x1b[1;37;40m"}},
    {&lightgreen, {"\x1b[1;32m", "\x1b[1;32;40m", "\x1b[1m", "\x1b[1;37;40m"}},
    {&lightcyan, {"\x1b[1;36m", "\x1b[1;36;40m", "\x1b[1m", "\x1b[1;37;40m"}},
    {&lightred, {"\x1b[1;31m", "\x1b[1;31;40m", "\x1b[1m", "\x1b[1;37;40m"}},
    {&lightmagenta, {"\x1b[1;35m", "\x1b[1;35;40m", "\x1b[1m", "\x1b[1;37;40m"}},
    {&yellow, {"\x1b[1;33m", "\x1b[1;33;40m", "\x1b[1m", "\x1b[1;37;40m"}},
    {&white, {"\x1b[1;37m", "\x1b[1;37;40m", "\x1b[1m", "\x1b[1;37;40m"}},
    {&blackback, {"\x1b[40m", "\x1b[40m", "", "\x1b[40m"}},
    {&blueback, {"\x1b[44m", "\x1b[40m", "", "\x1b[40m"}},
    {&greenback, {"\x1b[42m", "\x1b[40m", "", "\x1b[40m"}},
    {&cyanback, {"\x1b[46m", "\x1b[40m", "", "\x1b[40m"}},
    {&redback, {"\x1b[41m", "\x1b[40m", "", "\x1b[40m"}},
    {&magentaback, {"\x1b[45m", "\x1b[40m", "", "\x1b[40m"}},
    {&brownback, {"\x1b[43m", "\x1b[40m", "", "\x1b[40m"}},
    {&whiteback, {"\x1b[47m", "\x1b[40m", "", "\x1b[40m"}},
}};

// Its defaults, colour on the terminal's background, match the strings the pointers start with.
colouring inuse;

// Appends n in decimal; n is 1 to 80.
void appendnumber(cursormove& m, std::int16_t n) {
  // No leading zero: 7 gives "7", 80 gives "8" then "0".
  if (n >= 10) m.bytes[m.length++] = static_cast<char>('0' + n / 10);
  m.bytes[m.length++] = static_cast<char>('0' + n % 10);
}

}  // namespace

std::optional<backdrop> backdropnamed(std::string_view name) {
  if (name == "black") return backdrop::black;
  if (name == "terminal") return backdrop::terminal;
  return std::nullopt;
}

colouring usecolours(colouring c) {
  const colouring old = inuse;
  inuse = c;
  // Colour picks the pair of columns and black the second of it: no colour on black is 2 + 1 = 3.
  const std::size_t column = (c.colour ? 0 : 2) + (c.background == backdrop::black ? 1 : 0);
  for (const colourstring& s : colourstrings) *s.name = s.in[column];
  return old;
}

colouring colours() {
  return inuse;
}

cursormove cursorto(std::int16_t x, std::int16_t y) {
  cursormove m;
  // Also keeps appendnumber within its range. The longest move, row 60 and column 80, takes 8 of
  // the 16 bytes.
  if (x < 1 || x > 80 || y < 1 || y > 60) return m;
  // CUP takes the row first.
  m.bytes[m.length++] = escape;
  m.bytes[m.length++] = '[';
  appendnumber(m, y);
  m.bytes[m.length++] = ';';
  appendnumber(m, x);
  m.bytes[m.length++] = 'H';
  return m;
}

departure::departure(std::string_view move) {
  for (const std::string_view part : {reset, showcursor, move}) {
    // A part that does not fit is cut short, never written past the end. The reset and the cursor
    // string take 4 + 6 bytes, leaving 30 of the 40 for the move.
    const std::size_t n = std::min(part.size(), bytes_.size() - length_);
    std::copy_n(part.data(), n, bytes_.data() + length_);
    length_ += n;
  }
}

void locate(std::int16_t x, std::int16_t y) {
  gameout << cursorto(x, y).text();
}

}  // namespace guts
