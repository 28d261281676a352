#include "table/display.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "cards/rules.h"
#include "evaluation/analyze.h"
#include "platform/pause.h"
#include "platform/tty.h"
#include "state/game.h"
#include "terminal/anscolor.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// How each category code is described: its title, key card 1, then " over "
// and key card 2 for the hands named by two ranks, then the tail.
struct description {
  std::string_view title;
  bool over;
  std::string_view tail;
};

// Indexed by category code; 0 is no analysis.
constexpr std::array<description, 11> descriptions = {{
    {},
    {"High card - ", false, ""},
    {"Pair - ", false, ""},
    {"Two pair - ", true, ""},
    {"Three of a kind - ", false, ""},
    {"Straight - ", false, " high"},
    {"Flush - ", false, " high"},
    {"Full house - ", true, ""},
    {"Four of a kind - ", false, ""},
    {"Straight flush - ", false, " high"},
    {"Five of a kind - ", false, ""},
}};

constexpr std::string_view beforemoney = "  $";

void drawnameline(std::int16_t seat) {
  const hand& h = player[seat];
  const std::string money = std::to_string(h.money);
  const std::size_t used = beforemoney.size() + money.size();
  const std::size_t room = used < namelineend ? namelineend - used : 0;
  locate(1, nameline(seat));
  gameout << yellow << firstcolumns(shownname(h), room) << beforemoney << money;
}

// An amount's size as a person writes it, in groups of three: 4,855.
std::string grouped(std::int64_t amount) {
  std::string digits = std::to_string(amount < 0 ? -amount : amount);
  for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), ",");
  return digits;
}

// The one line that names a window too small for the table.
std::string sizenotice(tty::size s) {
  return "guts needs " + std::to_string(tablecolumns) + 'x' + std::to_string(tablerows) +
         " or larger; the window is " + std::to_string(s.columns) + 'x' + std::to_string(s.rows) +
         '.';
}

// A window too small for the table is named in one line, then waited on
// until it has grown. True when it waited.
bool fitwindow() {
  const tty::size s = tty::windowsize();
  if (tty::fits(s, tablecolumns, tablerows)) return false;
  gameout << sizenotice(s);
  gameout.flush();
  tty::waitforsize(tablecolumns, tablerows);
  return true;
}

// What ends a table drawing: two line feeds, which leave the cursor on row
// 25. On a terminal a move there instead, which a window of 24 rows stops at
// its bottom row, and which never scrolls the table up, not even when the
// screen is redrawn in a window smaller than the one it was drawn in.
std::string closing() {
  if (tty::windowsize().rows == 0) return "\n\n";
  return std::string(cursorto(1, closingline + 2).text());
}

void tomessageline() {
  locate(1, messageline);
}

}  // namespace

std::string_view nameof(const hand& h) {
  return {h.name.data(), strnlen(h.name.data(), h.name.size())};
}

std::string shownname(const hand& h) {
  return printable(nameof(h));
}

std::string farewell(const hand& user, std::int32_t rounds) {
  const std::int64_t change = std::int64_t{user.money} - rules::startingmoney;
  const std::string changed = change == 0 ? "even" : (change > 0 ? "+" : "-") + grouped(change);
  const std::string money = (user.money < 0 ? "$-" : "$") + grouped(user.money);
  return shownname(user) + " leaves the table with " + money + " after " + std::to_string(rounds) +
         (rounds == 1 ? " round (" : " rounds (") + changed + ").";
}

void leavetable(std::int32_t rounds) {
  tty::farewell(farewell(player[1], rounds));
}

void openscreen() {
  // A resize later on waits in the same way, with the same notice.
  tty::fitting({tablecolumns, tablerows}, sizenotice);
  gameout << lightgray << clearscr;
  if (fitwindow()) clearscreen();
}

void askname() {
  gameout << "Please enter your first name: ";
}

void clearscreen() {
  gameout << clearscr;
}

void drawhands() {
  tty::tableshown(belowline);
  gameout << clearscr;
  for (std::int16_t s = 2; s <= players; ++s) {
    drawnameline(s);
    showcards(s);
    if (player[s].playing == 0) showstatus(s);
  }
  drawnameline(1);
  showcards(1);
  analyze(player[1], wild);
  showstatus(1);
  locate(potcolumn, potline);
  gameout << yellow << '$' << lightcyan << pot;
  locate(1, closingline);
  gameout << lightgray << closing();
}

void showcards(std::int16_t seat) {
  locate(1, cardline(seat));
  player[seat].draw();
}

void showstatus(std::int16_t seat) {
  locate(statuscolumn, nameline(seat));
  gameout << white;
  result(player[seat]);
}

void showfolded(std::int16_t seat) {
  showstatus(seat);
  // The blanks wipe out the rest of the user's description.
  if (seat == 1) gameout << std::string(27, ' ');
}

void showcomeback(std::int16_t seat) {
  tomessageline();
  // The blanks wipe out the tail of a message before it.
  gameout << lightred << shownname(player[seat]) << " will keep him honest."
          << std::string(11, ' ');
}

void showwinner(std::int16_t seat) {
  tomessageline();
  gameout << yellow << shownname(player[seat]) << " is the winner.";
}

void showredeal() {
  tomessageline();
  gameout << yellow << "Re-deal...";
}

void askcard() {
  locate(1, promptline);
  pause(rules::cardpause);
  // No colour of its own: the prompt shows in the colour the last move left.
  gameout << " Another card (y,N)? ";
}

void askanother() {
  locate(1, closingline);
  pause(rules::handpause);
  gameout << yellow << "Another hand? (Y,N): ";
}

void result(hand z) {
  if (z.playing == 0) {
    gameout << "Folded";
    return;
  }
  if (z.analysis < 1 || z.analysis > 10) {
    gameout << "Serious error - hand not analyzed!";
    return;
  }
  const description& d = descriptions[z.analysis];
  gameout << d.title;
  z.alist.cards[1].draw();
  if (d.over) {
    gameout << " over ";
    z.alist.cards[2].draw();
  }
  gameout << d.tail;
}

}  // namespace guts
