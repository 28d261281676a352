#include "table/display.h"

#include <array>
#include <cstring>
#include <iostream>
#include <string_view>

#include "evaluation/analyze.h"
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

void drawcards(std::int16_t seat) {
  locate(1, cardline(seat));
  player[seat].draw();
}

}  // namespace

std::string_view nameof(const hand& h) {
  return {h.name.data(), strnlen(h.name.data(), h.name.size())};
}

void drawhands() {
  tty::tableshown();
  std::cout << clearscr;
  for (std::int16_t s = 2; s <= players; ++s) {
    drawnameline(s);
    drawcards(s);
    if (player[s].playing == 0) {
      locate(statuscolumn, nameline(s));
      std::cout << white << "Folded";
    }
  }
  drawnameline(1);
  drawcards(1);
  analyze(player[1], wild);
  locate(statuscolumn, nameline(1));
  std::cout << white;
  result(player[1]);
  locate(potcolumn, potline);
  std::cout << yellow << '$' << lightcyan << pot;
  locate(1, closingline);
  // Two line feeds, or one on a window without a row 25.
  std::cout << lightgray << tty::closingfeeds();
  std::cout.flush();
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
