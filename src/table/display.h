// The table on the screen, and every place on it: where every seat, the pot,
// the messages and the questions of a round stand, the drawing of the whole
// table, the one-line description of a hand, and the window the table needs.
// Nothing else writes to the screen. The table is one of the views the round
// tells what happened (table/view.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cards/hand.h"
#include "evaluation/odds.h"
#include "table/view.h"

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
// The columns a round's table draws on from the left: to the pot's amount of
// at most ten digits, or with the odds told to their line at its widest.
std::int16_t tablewidth(bool odds);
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
// end after so many rounds, its change since the start, and the deal played.
std::string farewell(const hand& user, std::int32_t rounds, std::int16_t deal);
// The line that offers a game kept: the user's name, money and rounds as
// the farewell says them.
std::string keptline(const kept& k);

// The words of the messages and questions, which the table and the
// narration both say.
inline constexpr std::string_view namequestion = "Please enter your first name:";
inline constexpr std::string_view comebackwords = " will keep him honest.";
inline constexpr std::string_view winnerwords = " is the winner.";
inline constexpr std::string_view redealwords = "Re-deal...";
inline constexpr std::string_view cardquestion = "Another card (y,N)?";
inline constexpr std::string_view handquestion = "Another hand? (Y,N):";
// The question after the line that offers a game kept; "n" declines.
inline constexpr std::string_view keptquestion = "Go on with it? (Y,N):";

// The odds of staying in, in words: "Staying in wins 41% of the time, worth
// -$5 against folding."
std::string oddswords(const odds& o);

// The table on the screen. The screen is cleared in light gray at the start
// (a window too small for the table is named and waited on until it has
// grown) and for each round; the whole table is drawn after the deal and at
// the showdown; a seat's cards are drawn again when it takes a card (the
// user's sixth card waits for the showdown), "Folded" shows in the status
// field of a seat that folds, the messages on the message line overwrite
// one another, and each question waits on its own line.
class display final : public view {
 public:
  void opened() override;
  void ready(question q) override;
  void ask(question q) override;
  // The console's echo shows the answer already.
  void answered(std::string_view) override {}
  void seated(std::int32_t) override {}
  // At the top of a cleared screen, its question below it.
  void offered(const kept& k) override;
  void newround() override;
  void dealt() override;
  void staysin(std::int16_t seat) override;
  void folds(std::int16_t seat) override;
  void comesback(std::int16_t seat, std::int16_t against) override;
  void showdown() override;
  void wins(std::int16_t seat, const settlement& moved) override;
  void redeal(std::uint32_t carried) override;
  // The odds on their own row below the user's cards, which the next table
  // wipes out, in the colour in force, as the question after them.
  void weighed(const odds& o) override;
  // Each computer seat's hand or "Folded" in its status field.
  void results() override;
  // On a terminal, the colours off and the cursor shown on a fresh line
  // below the table, then the line; nothing into a pipe or a file.
  void leaves(std::string_view summary) override;
};

// Writes the description of a hand at the cursor, in the colour in force.
void result(hand z);

}  // namespace guts
