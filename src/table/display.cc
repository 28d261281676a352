#include "table/display.h"

#include <array>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "cards/rules.h"
#include "evaluation/analyze.h"
#include "platform/pause.h"
#include "platform/tty.h"
#include "state/game.h"
#include "terminal/anscolor.h"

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

void drawnameline(std::int16_t seat) {
  const hand& h = player[seat];
  locate(1, nameline(seat));
  std::cout << yellow << nameof(h) << "  $" << h.money;
}

// A window too small for the table is named in one line, then waited on
// until it has grown. True when it waited.
bool fitwindow() {
  const tty::size s = tty::windowsize();
  if (tty::fits(s, tablecolumns, tablerows)) return false;
  std::cout << "guts needs " << tablecolumns << 'x' << tablerows << " or larger; the window is "
            << s.columns << 'x' << s.rows << '.';
  std::cout.flush();
  tty::waitforsize(tablecolumns, tablerows);
  return true;
}

// The line feeds that end a table drawing: two, which leave the cursor on
// row 25, unless the window has fewer rows; then one, which leaves it on the
// bottom row instead of scrolling the table up.
std::string_view closingfeeds() {
  const tty::size s = tty::windowsize();
  return s.rows > 0 && s.rows < 25 ? "\n" : "\n\n";
}

void tomessageline() {
  locate(1, messageline);
}

}  // namespace

std::string_view nameof(const hand& h) {
  return {h.name.data(), strnlen(h.name.data(), h.name.size())};
}

void openscreen() {
  std::cout << lightgray << clearscr;
  std::cout.flush();
  if (fitwindow()) clearscreen();
}

void askname() {
  std::cout << "Please enter your first name: ";
}

void clearscreen() {
  std::cout << clearscr;
  std::cout.flush();
}

void drawhands() {
  tty::tableshown(belowline);
  std::cout << clearscr;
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
  std::cout << yellow << '$' << lightcyan << pot;
  locate(1, closingline);
  // Two line feeds, or one on a window without a row 25.
  std::cout << lightgray << closingfeeds();
  std::cout.flush();
}

void showcards(std::int16_t seat) {
  locate(1, cardline(seat));
  player[seat].draw();
}

void showstatus(std::int16_t seat) {
  locate(statuscolumn, nameline(seat));
  std::cout << white;
  result(player[seat]);
}

void showfolded(std::int16_t seat) {
  showstatus(seat);
  // The blanks wipe out the rest of the user's description.
  if (seat == 1) std::cout << std::string(27, ' ');
}

void showcomeback(std::int16_t seat) {
  tomessageline();
  // The blanks wipe out the tail of a message before it.
  std::cout << lightred << nameof(player[seat]) << " will keep him honest." << std::string(11, ' ');
}

void showwinner(std::int16_t seat) {
  tomessageline();
  std::cout << yellow << nameof(player[seat]) << " is the winner.";
}

void showredeal() {
  tomessageline();
  std::cout << yellow << "Re-deal...";
}

void askcard() {
  locate(1, promptline);
  pause(rules::cardpause);
  // No colour of its own: the prompt shows in the colour the last move left.
  std::cout << " Another card (y,N)? ";
}

void askanother() {
  locate(1, closingline);
  std::cout.flush();
  pause(rules::handpause);
  std::cout << yellow << "Another hand? (Y,N): ";
}

void result(hand z) {
  if (z.playing == 0) {
    std::cout << "Folded";
    return;
  }
  if (z.analysis < 1 || z.analysis > 10) {
    std::cout << "Serious error - hand not analyzed!";
    return;
  }
  const description& d = descriptions[z.analysis];
  std::cout << d.title;
  z.alist.cards[1].draw();
  if (d.over) {
    std::cout << " over ";
    z.alist.cards[2].draw();
  }
  std::cout << d.tail;
}

}  // namespace guts
