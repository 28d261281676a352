// The layouts of the table: where each one puts every seat, the pot, the
// messages and the questions, and the least window it is drawn in. A layout
// is a record of places and nothing else; the table draws whichever record
// the window holds. A new layout is a new record in `layouts`.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/tty.h"
#include "state/game.h"

namespace guts {

// Where a layout puts every place, columns and rows from 1.
struct places {
  std::string_view name;
  // The least window it is drawn in: every row it writes and the row the
  // cursor is left on below it.
  std::int16_t columns, rows;
  // Each seat's rows, by seat; 0 unused.
  std::array<std::int16_t, byseat> namerows, cardrows, statusrows;
  std::int16_t statuscolumn;
  std::int16_t potrow, potcolumn;
  std::int16_t oddsrow;
  // "Another card" on promptrow; "Another hand?" and the end of a table
  // drawing on handrow.
  std::int16_t messagerow, promptrow, handrow;
  // Where an interrupted game leaves the cursor, below the table.
  std::int16_t belowrow;
  // The blanks after a comeback, wiping out a longer one's tail, and after
  // the user's "Folded", wiping out the rest of the description under it.
  std::int16_t comebackblanks, foldblanks;
  // A name line ends by this column, the name cut to fit before its money;
  // 0: the name whole.
  std::int16_t nameend;
};

// Whether a layout puts every seat and every line on a row of its window.
constexpr bool placeseveryseat(const places& p) {
  const auto within = [&p](std::int16_t row) { return row >= 1 && row <= p.rows; };
  for (std::int16_t s = 1; s <= players; ++s) {
    if (!within(p.namerows[s]) || !within(p.cardrows[s]) || !within(p.statusrows[s])) return false;
  }
  return within(p.potrow) && within(p.oddsrow) && within(p.messagerow) && within(p.promptrow) &&
         within(p.handrow) && within(p.belowrow) && p.statuscolumn >= 1 &&
         p.statuscolumn <= p.columns && p.potcolumn >= 1 && p.potcolumn <= p.columns;
}

// The table of 80x24: the user's seat near the bottom, the computer seats 2
// to 5 four rows apart from the top, each seat's card line under its name
// line; the status field at column 25 of the name line, the first column
// that no card of a six-card hand reaches. A name line ends by column 23, so
// that a blank always stands before the status field.
inline constexpr places wideplaces = {
    .name = "wide",
    .columns = 80,
    .rows = 24,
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
    .belowrow = 24,
    .comebackblanks = 11,
    // "Folded" and 27 blanks cover the longest description.
    .foldblanks = 27,
    .nameend = 23,
};

// The compact table, for a window narrower or shorter than the wide one's:
// 40 columns, rows 1 to 19 and a row below. A six-card hand and the longest
// description take 24 and 34 of its columns, so each seat has three rows,
// one under the other: its name line (the name whole: 19 bytes, two blanks
// and $-2147483648 take 33), its card line and its status line. The pot
// stands beside the card line of seat 4, the odds wrap onto two rows below
// the user's seat, and the two questions, which are never on the screen
// together, share the row under the message line.
inline constexpr places compactplaces = {
    .name = "compact",
    .columns = 40,
    .rows = 20,
    .namerows = {0, 13, 1, 4, 7, 10},
    .cardrows = {0, 14, 2, 5, 8, 11},
    .statusrows = {0, 15, 3, 6, 9, 12},
    .statuscolumn = 1,
    .potrow = 8,
    .potcolumn = 28,
    .oddsrow = 16,
    .messagerow = 18,
    .promptrow = 19,
    .handrow = 19,
    .belowrow = 20,
    // "Sam will keep him honest." and eight blanks cover Englebert's.
    .comebackblanks = 8,
    .foldblanks = 27,
    .nameend = 0,
};

static_assert(placeseveryseat(wideplaces));
static_assert(placeseveryseat(compactplaces));

// Every layout, the one a window prefers first.
inline constexpr std::array<const places*, 2> layouts = {&wideplaces, &compactplaces};
static_assert(layouts.front() == &wideplaces, "a window that tells no size gets the wide table");

// A window of that size holds the layout.
constexpr bool holds(tty::size window, const places& p) {
  return window.columns >= p.columns && window.rows >= p.rows;
}

// The first layout a window holds; the wide one where the size is not known,
// as through a pipe; none when the window holds none.
const places* layoutfor(tty::size window);

}  // namespace guts
