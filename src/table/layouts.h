// The layouts of the table: where each one puts every seat, the pot, the
// messages and the questions, and the least window it is drawn in. A layout
// is a record of places and nothing else; the table draws whichever record
// the window holds. A new layout is a new record in `layouts`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tty.h"
#include "state/game.h"

namespace guts {

// Where a layout puts every place, columns and rows from 1.
struct places {
  std::string_view name;
  // The least window it is drawn in, which holds every row it writes.
  std::int16_t columns, rows;
  // Each seat's rows, by seat; 0 unused.
  std::array<std::int16_t, byseat> namerows, cardrows, statusrows;
  std::int16_t statuscolumn;
  std::int16_t potrow, potcolumn;
  std::int16_t oddsrow;
  // "Another card" on promptrow; "Another hand?" and the end of a table
  // drawing on handrow.
  std::int16_t messagerow, promptrow, handrow;
  // The rows from the message row on that a message wipes out first, for
  // the odds that may stand there at the question; 0: none.
  std::int16_t messagewipe;
  // Where an interrupted game leaves the cursor, below the table; one row
  // past the least window stops at its bottom row.
  std::int16_t belowrow;
  // The blanks after a comeback, wiping out a longer one's tail, and after
  // the user's "Folded", wiping out the rest of the description under it.
  std::int16_t comebackblanks, foldblanks;
  // A name line ends by this column, the name cut to fit before its money;
  // 0: the name whole.
  std::int16_t nameend;
  // The rows of the web page's window in this layout: the table, and room
  // below it for the longest closing line broken to its columns, so that a
  // game's end never scrolls the table there.
  std::int16_t pagerows;
};

// Whether a layout puts every seat and every line on a row of its window.
constexpr bool placeseveryseat(const places& p) {
  const auto within = [&p](std::int16_t row) { return row >= 1 && row <= p.rows; };
  for (std::int16_t s = 1; s <= players; ++s) {
    if (!within(p.namerows[s]) || !within(p.cardrows[s]) || !within(p.statusrows[s])) return false;
  }
  return within(p.potrow) && within(p.oddsrow) && within(p.messagerow) && within(p.promptrow) &&
         within(p.handrow) && p.belowrow >= 1 && p.belowrow <= p.rows + 1 &&
         p.messagerow + p.messagewipe - 1 <= p.rows && p.statuscolumn >= 1 &&
         p.statuscolumn <= p.columns && p.potcolumn >= 1 && p.potcolumn <= p.columns &&
         p.pagerows > p.rows;
}

// The table of 80x24, or 80x23, since nothing needs the 24th row but the
// cursor, which stops at the bottom row: the user's seat near the bottom, the computer seats 2
// to 5 four rows apart from the top, each seat's card line under its name
// line; the status field at column 25 of the name line, the first column
// that no card of a six-card hand reaches. A name line ends by column 23, so
// that a blank always stands before the status field.
inline constexpr places wideplaces = {
    .name = "wide",
    .columns = 80,
    .rows = 23,
    .namerows = {0, 18, 1, 5, 9, 13},
    .cardrows = {0, 19, 2, 6, 10, 14},
    .statusrows = {0, 18, 1, 5, 9, 13},
    .statuscolumn = 25,
    .potrow = 10,
    .potcolumn = 50,
    .oddsrow = 20,
    .messagerow = 21,
    .promptrow = 22,
    .handrow = 23,
    .messagewipe = 0,
    .belowrow = 24,
    .comebackblanks = 11,
    // "Folded" and 27 blanks cover the longest description.
    .foldblanks = 27,
    .nameend = 23,
    .pagerows = 25,
};

// The compact table, for a window narrower or shorter than the wide one's:
// 40 columns and 18 rows. A six-card hand and the longest description take
// 24 and 34 of its columns, so each seat has three rows, one under the
// other: its name line (the name whole: 19 bytes, two blanks and
// $-2147483648 take 33), its card line and its status line. The pot stands
// beside the card line of seat 4. The odds wrap onto two rows below the
// user's seat, where the messages come once the question is answered; the
// two questions, which are never on the screen together, share the row
// under them, and the cursor parks below it where the window has the row.
inline constexpr places compactplaces = {
    .name = "compact",
    .columns = 40,
    .rows = 18,
    .namerows = {0, 13, 1, 4, 7, 10},
    .cardrows = {0, 14, 2, 5, 8, 11},
    .statusrows = {0, 15, 3, 6, 9, 12},
    .statuscolumn = 1,
    .potrow = 8,
    .potcolumn = 28,
    .oddsrow = 16,
    .messagerow = 16,
    .promptrow = 18,
    .handrow = 18,
    .messagewipe = 2,
    .belowrow = 19,
    // "Sam will keep him honest." and eight blanks cover Englebert's.
    .comebackblanks = 8,
    .foldblanks = 27,
    .nameend = 0,
    .pagerows = 23,
};

// The short table, for a window too short for the compact one but 60
// columns wide, as a phone held sideways: each seat in two rows, its name
// line whole, and under it its cards and, from column 26, its status; the
// pot beside seat 4's name line. The messages and the odds below the seats,
// two rows of 60 columns, the questions' row under them and a row for the
// cursor.
inline constexpr places shortplaces = {
    .name = "short",
    .columns = 60,
    .rows = 14,
    .namerows = {0, 9, 1, 3, 5, 7},
    .cardrows = {0, 10, 2, 4, 6, 8},
    .statusrows = {0, 10, 2, 4, 6, 8},
    .statuscolumn = 26,
    .potrow = 5,
    .potcolumn = 40,
    .oddsrow = 11,
    .messagerow = 11,
    .promptrow = 13,
    .handrow = 13,
    .messagewipe = 2,
    .belowrow = 14,
    .comebackblanks = 8,
    .foldblanks = 27,
    .nameend = 0,
    .pagerows = 17,
};

static_assert(placeseveryseat(wideplaces));
static_assert(placeseveryseat(compactplaces));
static_assert(placeseveryseat(shortplaces));

// Every layout, the one a window prefers first: the wide where it fits, else
// the compact, else the short. The page is told them as they stand here.
inline constexpr std::array<const places*, 3> layouts = {&wideplaces, &compactplaces, &shortplaces};
static_assert(layouts.front() == &wideplaces, "a window that tells no size gets the wide table");

// A window of that size holds the layout.
constexpr bool holds(tty::size window, const places& p) {
  return window.columns >= p.columns && window.rows >= p.rows;
}

// The first layout a window holds; the wide one where the size is not known,
// as through a pipe; none when the window holds none.
const places* layoutfor(tty::size window);

// The least windows there are, those that hold a layout and none of them
// larger either way: "40x18 or 60x14".
std::string leastsizes();

}  // namespace guts
