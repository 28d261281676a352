#include "table/display.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "cards/rules.h"
#include "platform/tty.h"
#include "state/game.h"
#include "table/description.h"
#include "table/money.h"
#include "terminal/anscolor.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

constexpr std::string_view beforemoney = "  $";

void drawnameline(std::int16_t seat) {
  locate(1, nameline(seat));
  gameout << yellow << namelinetext(player[seat]);
}

// Money after so many rounds, and its change since the start: "$4,855 after
// 12 rounds (-145)". Appended piece by piece: g++ 12 takes "literal" + a
// temporary string for an overlapping copy (-Wrestrict).
std::string standing(std::int32_t money, std::int32_t rounds) {
  const std::int64_t change = std::int64_t{money} - rules::startingmoney;
  std::string words = dollars(money) + " after " + std::to_string(rounds);
  words += rounds == 1 ? " round (" : " rounds (";
  if (change == 0) {
    words += "even";
  } else {
    words += change > 0 ? '+' : '-';
    words += grouped(static_cast<std::uint64_t>(change > 0 ? change : -change));
  }
  return words + ")";
}

// The words broken at their blanks into lines of at most width columns, so
// that the terminal never breaks one; a word wider than that stands alone.
std::string brokenat(std::string_view words, std::int16_t width) {
  std::string out;
  std::size_t line = 0;  // the columns of the line so far
  for (std::size_t from = 0; from < words.size();) {
    const std::size_t blank = std::min(words.find(' ', from), words.size());
    const std::string_view word = words.substr(from, blank - from);
    const std::size_t wide = columns(word);
    if (line > 0 && line + 1 + wide > static_cast<std::size_t>(width)) {
      out += "\r\n";
      line = 0;
    } else if (line > 0) {
      out += ' ';
      ++line;
    }
    out += word;
    line += wide;
    from = blank + 1;
  }
  return out;
}

// The colours of the notice of a window too small: the table's light gray
// where the table stands on black; elsewhere the terminal's own, which a
// light theme shows as well as a dark one.
std::string_view noticecolours() {
  return colours().background == backdrop::black ? std::string_view(lightgray) : reset;
}

// The notice that names a window too small for the table, broken to the
// window's width.
std::string sizenotice(tty::size s) {
  const std::string words = "guts needs " + std::to_string(tablecolumns) + 'x' +
                            std::to_string(tablerows) + " or larger; the window is " +
                            std::to_string(s.columns) + 'x' + std::to_string(s.rows) + '.';
  return std::string(noticecolours()) + brokenat(words, s.columns);
}

// A window too small for the table is named, then waited on until it has
// grown. True when it waited.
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

void drawclear() {
  gameout << clearscr;
}

void drawcards(std::int16_t seat) {
  locate(1, cardline(seat));
  player[seat].draw();
}

void drawstatus(std::int16_t seat) {
  locate(statuscolumn, nameline(seat));
  gameout << white;
  result(player[seat]);
}

void drawtable() {
  tty::tableshown(belowline);
  gameout << clearscr;
  for (std::int16_t s = 2; s <= players; ++s) {
    drawnameline(s);
    drawcards(s);
    if (player[s].playing == 0) drawstatus(s);
  }
  drawnameline(1);
  drawcards(1);
  drawstatus(1);
  locate(potcolumn, potline);
  gameout << yellow << '$' << lightcyan << pot;
  locate(1, closingline);
  gameout << lightgray << closing();
}

}  // namespace

std::string_view nameof(const hand& h) {
  return h.named();
}

std::string shownname(const hand& h) {
  return printable(nameof(h));
}

std::string namelinetext(const hand& h) {
  const std::string money = std::to_string(h.money);
  const std::size_t used = beforemoney.size() + money.size();
  const std::size_t room = used < namelineend ? namelineend - used : 0;
  return std::string(firstcolumns(shownname(h), room)) + std::string(beforemoney) + money;
}

std::string farewell(const hand& user, std::int32_t rounds, std::int16_t deal) {
  return shownname(user) + " leaves the table with " + standing(user.money, rounds) + "; deal " +
         std::to_string(deal) + ".";
}

std::string keptline(const kept& k) {
  return printable(k.named()) + "'s game is kept, with " + standing(k.money[1], k.rounds) + ".";
}

std::string oddswords(const odds& o) {
  return "Staying in wins " + std::to_string(o.percent) + "% of the time, worth " +
         signeddollars(o.worth) + " against folding.";
}

std::int16_t tablewidth(bool told) {
  constexpr std::int16_t pot = potcolumn + 1 + 10;  // "$" and ten digits
  if (!told) return pot;
  odds widest;
  widest.percent = 100;
  widest.worth = -std::int64_t{std::numeric_limits<std::uint32_t>::max()};
  return std::max(pot, static_cast<std::int16_t>(oddswords(widest).size()));
}

void display::opened() {
  // A resize later on waits in the same way, with the same notice.
  tty::fitting({tablecolumns, tablerows}, sizenotice);
  gameout << lightgray << clearscr;
  // Cleared again in the table's colour, which the notice's may not be.
  if (fitwindow()) gameout << lightgray << clearscr;
}

void display::ready(question q) {
  if (q == question::card) locate(1, promptline);
  if (q == question::hand) locate(1, closingline);
}

void display::ask(question q) {
  switch (q) {
    case question::name:
      gameout << namequestion << ' ';
      break;
    case question::card:
      // No colour of its own: the prompt shows in the colour the last move left.
      gameout << ' ' << cardquestion << ' ';
      break;
    case question::hand:
      gameout << yellow << handquestion << ' ';
      break;
    case question::kept:
      // At the start of the row below the offer, where the offer leaves the
      // cursor.
      gameout << keptquestion << ' ';
      break;
  }
}

void display::offered(const kept& k) {
  locate(1, 1);
  // The widest name, money and count run past one row: broken at a blank,
  // never by the terminal, and the question on the row below.
  gameout << brokenat(keptline(k), tablecolumns) << "\r\n";
}

void display::newround() {
  drawclear();
}

void display::dealt() {
  drawtable();
}

void display::staysin(std::int16_t seat) {
  // The user's sixth card first shows at the showdown.
  if (seat != 1) drawcards(seat);
}

void display::folds(std::int16_t seat) {
  drawstatus(seat);
  // The blanks wipe out the rest of the user's description.
  if (seat == 1) gameout << std::string(27, ' ');
}

void display::comesback(std::int16_t seat, std::int16_t) {
  tomessageline();
  // The blanks wipe out the tail of a message before it.
  gameout << lightred << shownname(player[seat]) << comebackwords << std::string(11, ' ');
}

void display::showdown() {
  drawtable();
}

void display::wins(std::int16_t seat, const settlement&) {
  // The money shows on the next round's table.
  tomessageline();
  gameout << yellow << shownname(player[seat]) << winnerwords;
}

void display::redeal(std::uint32_t) {
  tomessageline();
  gameout << yellow << redealwords;
}

void display::weighed(const odds& o) {
  locate(1, oddsline);
  gameout << oddswords(o);
}

void display::results() {
  for (std::int16_t s = 2; s <= players; ++s) drawstatus(s);
}

void display::leaves(std::string_view summary) {
  tty::farewell(summary);
}

void result(hand z) {
  if (z.playing == 0) {
    gameout << foldedword;
    return;
  }
  if (!described(z.analysis)) {
    gameout << notanalysed;
    return;
  }
  const description& d = descriptions[z.analysis];
  gameout << d.title << " - ";
  z.alist.cards[1].draw();
  if (d.over) {
    gameout << " over ";
    z.alist.cards[2].draw();
  }
  gameout << d.tail;
}

}  // namespace guts
