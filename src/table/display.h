// The table on the screen: where every seat, the pot and the messages of a
// round stand, the drawing of the whole table, and the one-line description
// of a hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cards/hand.h"

namespace guts {

// Places on the 80x25 screen, columns and rows from 1. A seat's name line
// has its card line below it; the status field starts at column 25 of the
// name line, the first column that no card of a six-card hand reaches.
inline constexpr std::int16_t statuscolumn = 25;
inline constexpr std::int16_t potcolumn = 50;
inline constexpr std::int16_t potline = 10;
inline constexpr std::int16_t messageline = 21;
inline constexpr std::int16_t promptline = 22;
inline constexpr std::int16_t closingline = 23;

// The user's seat sits near the bottom; the computer seats 2 to 5 stand four
// rows apart from the top.
inline constexpr std::int16_t nameline(std::int16_t seat) {
  return seat == 1 ? 18 : static_cast<std::int16_t>(4 * (seat - 2) + 1);
}
inline constexpr std::int16_t cardline(std::int16_t seat) {
  return static_cast<std::int16_t>(nameline(seat) + 1);
}

// A seat's name as stored, never read past its 20 places.
std::string_view nameof(const hand& h);
// The name as every message shows it: whole, each character that is not
// printable text shown as '?' (the stored name is not changed).
std::string shownname(const hand& h);

// A name line ends by column 23, so that a blank always stands before the
// status field: the name is cut to fit before its two blanks, "$" and money.
inline constexpr std::int16_t namelineend = statuscolumn - 2;

// The one line that sums up a game for a terminal once it is over: the
// user's money at the end after so many rounds, and its change since the
// start.
std::string farewell(const hand& user, std::int32_t rounds, std::int32_t startmoney);

// Clears the screen and draws the whole table from the game state. It
// analyses the user's hand on the way to describe it.
void drawhands();

// Writes the description of a hand at the cursor, in the colour in force.
void result(hand z);

}  // namespace guts
