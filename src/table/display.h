// The table on the screen, and every place on it: where every seat, the pot,
// the messages and the questions of a round stand, the drawing of the whole
// table, the one-line description of a hand, and the window the table needs.
// Nothing else writes to the screen. The table is one of the views the round
// tells what happened (table/view.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cards/hand.h"
#include "evaluation/odds.h"
#include "platform/tty.h"
#include "state/game.h"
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

// The compact table, for a window narrower or shorter than the table's: 40
// columns, rows 1 to 19 and a row below. A six-card hand and the longest
// description take 24 and 34 of its columns, so each seat has three rows,
// one under the other: its name line (the name whole: 19 bytes, two blanks
// and $-2147483648 take 33), its card line and its status line. The pot
// stands beside the card line of seat 4, the odds wrap onto two rows below
// the user's seat, and the two questions, which are never on the screen
// together, share the row under the message line.
inline constexpr std::int16_t compactcolumns = 40;
inline constexpr std::int16_t compactrows = 20;

// The two layouts of the table; a window is drawn in the compact one when it
// holds that but not the wide one.
enum class layout : std::uint8_t { wide, compact };

// Where a layout puts every place, columns and rows from 1.
struct places {
  std::array<std::int16_t, byseat> namelines;  // by seat; 0 unused
  std::int16_t statusbelow;                    // the status line's rows below the name line
  std::int16_t statuscolumn;
  std::int16_t potline, potcolumn;
  std::int16_t oddsline;
  std::int16_t messageline, promptline, handline;  // handline: "Another hand?" and the closing
  std::int16_t belowline;
  // The columns laid out: a field ends at the last of them, and lines of
  // words wider than the layout wrap at blanks within it (0: never wrap).
  std::int16_t columns, wrap;
  std::int16_t comebackblanks;  // after a comeback, wiping out a longer one's tail
  bool wholenames;              // else cut to end by namelineend
};

inline constexpr places wideplaces = {
    .namelines = {0, nameline(1), nameline(2), nameline(3), nameline(4), nameline(5)},
    .statusbelow = 0,
    .statuscolumn = statuscolumn,
    .potline = potline,
    .potcolumn = potcolumn,
    .oddsline = oddsline,
    .messageline = messageline,
    .promptline = promptline,
    .handline = closingline,
    .belowline = belowline,
    .columns = tablecolumns,
    .wrap = tablecolumns,
    .comebackblanks = 11,
    .wholenames = false,
};
inline constexpr places compactplaces = {
    .namelines = {0, 13, 1, 4, 7, 10},
    .statusbelow = 2,
    .statuscolumn = 1,
    .potline = 8,
    .potcolumn = 28,
    .oddsline = 16,
    .messageline = 18,
    .promptline = 19,
    .handline = 19,
    .belowline = compactrows,
    .columns = compactcolumns,
    .wrap = compactcolumns,
    // "Sam will keep him honest." and eight blanks cover Englebert's.
    .comebackblanks = 8,
    .wholenames = true,
};

// The layout for a window of that size; the wide one where the size is not
// known, as through a pipe.
layout layoutfor(tty::size window);
const places& placesof(layout l);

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

// One thing the table has shown since the table was last drawn, with what
// it showed then, so that the screen can be drawn again in another layout.
struct shown {
  enum class kind : std::uint8_t {
    cards,     // a seat's card line
    status,    // a seat's status field
    userfold,  // the user's status field, "Folded" over the description
    comeback,
    winner,
    redeal,
    odds,
    ready,   // where a question will come
    asked,   // the question
    answer,  // the answer as read, in the question's field
    offer,   // the line that offers a game kept
  };
  kind what = kind::cards;
  std::int16_t seat = 0;
  hand seen;  // the seat's hand as it was
  question q = question::name;
  odds weighed;
  std::string text;  // the answer, or the line of the offer
};

// The table on the screen. The screen is cleared in light gray at the start
// (a window too small for the table is named and waited on until it has
// grown) and for each round; the whole table is drawn after the deal and at
// the showdown; a seat's cards are drawn again when it takes a card (the
// user's sixth card waits for the showdown), "Folded" shows in the status
// field of a seat that folds, the messages on the message line overwrite
// one another, and each question waits on its own line. It is drawn in the
// layout the window holds, and drawn anew from what it has shown when a
// resize calls for the other one. It is what draws on the terminal, and
// tells the terminal what a redraw needs.
class display final : public view, public tty::drawer {
 public:
  void opened() override;
  void ready(question q) override;
  void ask(question q) override;
  // The console's echo shows the answer already; it is kept for a redraw.
  void answered(std::string_view answer) override;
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

  // Draws the screen anew in the layout of a window of that size, when it
  // is not the one drawn, into the output without flushing it; false when
  // the screen is drawn in it already.
  bool relayout(tty::size window) override;
  layout drawnin() const { return shape_; }
  bool fitsin(tty::size window) const override;
  std::string notice(tty::size window) const override;
  field answerfield() const override;
  std::int16_t rowbelow() const override { return below_; }

 private:
  // Clears the screen, then draws the table and what followed it.
  void drawhands();
  void drawtable();
  // Shows one thing and keeps it.
  void show(shown s);
  void draw(const shown& s) const;
  void forget();
  const places& where() const { return placesof(shape_); }

  layout shape_ = layout::wide;
  std::int16_t below_ = 0;  // the row below the table last drawn
  // The table as last drawn, every seat and the pot, and what came after.
  bool tabled_ = false;
  std::array<hand, byseat> seats_{};
  std::uint32_t pot_ = 0;
  std::vector<shown> since_;
  question asking_ = question::name;
  std::string offer_;
};

// Writes the description of a hand at the cursor, in the colour in force.
void result(hand z);

}  // namespace guts
