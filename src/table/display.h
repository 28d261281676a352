// The table on the screen, and every place on it: where every seat, the pot,
// the messages and the questions of a round stand, the drawing of the whole
// table, the one-line description of a hand, and the window the table needs.
// Nothing else writes to the screen. Each place is also told in words to a
// narrator when one is in force (table/narration.h): the round calls the
// places alone, whichever views show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cards/hand.h"
#include "evaluation/odds.h"
#include "table/narration.h"

namespace guts {

// Places on the 80x25 screen, columns and rows from 1. A seat's name line
// has its card line below it; the status field starts at column 25 of the
// name line, the first column that no card of a six-card hand reaches.
inline constexpr std::int16_t statuscolumn = 25;
inline constexpr std::int16_t potcolumn = 50;
inline constexpr std::int16_t potline = 10;
inline constexpr std::int16_t oddsline = 20;
inline constexpr std::int16_t messageline = 21;
inline constexpr std::int16_t promptline = 22;
inline constexpr std::int16_t closingline = 23;

// The smallest window the table fits in: 80 columns, rows 1 to 23 for the
// table and one row for the cursor below it.
inline constexpr std::int16_t tablecolumns = 80;
inline constexpr std::int16_t tablerows = 24;
// The row where an interrupted game leaves the cursor, below the table.
inline constexpr std::int16_t belowline = 24;

// The user's seat sits near the bottom; the computer seats 2 to 5 stand four
// rows apart from the top.
inline constexpr std::int16_t nameline(std::int16_t seat) {
  return seat == 1 ? 18 : static_cast<std::int16_t>(4 * (seat - 2) + 1);
}
inline constexpr std::int16_t cardline(std::int16_t seat) {
  return static_cast<std::int16_t>(nameline(seat) + 1);
}

// The views of the game in force: the table drawn on the screen, and the
// game told line by line to the narrator when there is one; either, both or
// none. By default the table alone.
struct views {
  bool table = true;
  narrator narration = nullptr;
};
// Puts the views in force; the ones they replace.
views showviews(views v);

// A seat's name as stored, NULs and all, never read past its 19 bytes.
std::string_view nameof(const hand& h);
// The name as every message shows it: whole, each character that is not
// printable text shown as '?' (the stored name is not changed).
std::string shownname(const hand& h);

// A name line ends by column 23, so that a blank always stands before the
// status field: the name is cut to fit before its two blanks, "$" and money.
inline constexpr std::int16_t namelineend = statuscolumn - 2;
// The text of a seat's name line: the name so cut, "  $" and the money.
std::string namelinetext(const hand& h);

// The one line that sums up a game once it is over: the user's money at the
// end after so many rounds, and its change since the start.
std::string farewell(const hand& user, std::int32_t rounds);
// The game over: on a terminal, the colours off and the cursor shown on a
// fresh line below the table, then that line. Nothing into a pipe or a file.
void leavetable(std::int32_t rounds);

// The screen at program start: cleared in light gray; when the window is too
// small for the table, a notice of the size needed and, once the window has
// grown, cleared again.
void openscreen();
// Asks the user's first name.
void askname();

// The screen cleared for a new round.
void clearscreen();

// Clears the screen and draws the whole table from the game state. It
// analyses the user's hand on the way to describe it.
void drawhands();

// The seat's cards on its card line.
void showcards(std::int16_t seat);
// The seat's status field: "Folded", or the description of its hand.
void showstatus(std::int16_t seat);
// "Folded" in the status field of a seat that has just folded. The user's
// field described a hand until then, and blanks wipe out the rest of it;
// the computer seats' fields are empty during a round.
void showfolded(std::int16_t seat);

// The words of the messages and questions, which the table and the
// narration both say.
inline constexpr std::string_view comebackwords = " will keep him honest.";
inline constexpr std::string_view winnerwords = " is the winner.";
inline constexpr std::string_view redealwords = "Re-deal...";
inline constexpr std::string_view cardquestion = "Another card (y,N)?";
inline constexpr std::string_view handquestion = "Another hand? (Y,N):";

// The messages of the message line; each overwrites the one before.
void showcomeback(std::int16_t seat);
void showwinner(std::int16_t seat);
void showredeal();

// The odds of staying in, in words: "Staying in wins 41% of the time, worth
// -$5 against folding."
std::string oddswords(const odds& o);
// The odds on their own row below the user's cards, which the next table
// wipes out, in the colour in force, as the question after them.
void showodds(const odds& o);

// The questions. Each comes after a pause of its own, with the cursor
// already on its line, and is left waiting for the answer.
void askcard();
void askanother();

// Writes the description of a hand at the cursor, in the colour in force.
void result(hand z);

}  // namespace guts
