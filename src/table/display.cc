#include "table/display.h"

#include <array>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/tty.h"
#include "round/game.h"
#include "terminal/anscolor.h"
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
  std::cout << yellow << firstcolumns(shownname(h), room) << beforemoney << money;
}

// An amount's size as a person writes it, in groups of three: 4,855.
std::string grouped(std::int64_t amount) {
  std::string digits = std::to_string(amount < 0 ? -amount : amount);
  for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), ",");
  return digits;
}

void drawcards(std::int16_t seat) {
  locate(1, cardline(seat));
  player[seat].draw();
}

}  // namespace

std::string_view nameof(const hand& h) {
  return {h.name.data(), strnlen(h.name.data(), h.name.size())};
}

std::string shownname(const hand& h) {
  return printable(nameof(h));
}

std::string farewell(const hand& user, std::int32_t rounds, std::int32_t startmoney) {
  const std::int64_t change = std::int64_t{user.money} - startmoney;
  const std::string changed = change == 0 ? "even" : (change > 0 ? "+" : "-") + grouped(change);
  const std::string money = (user.money < 0 ? "$-" : "$") + grouped(user.money);
  return shownname(user) + " leaves the table with " + money + " after " +
         std::to_string(rounds) + (rounds == 1 ? " round (" : " rounds (") + changed + ").";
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
  player[1].analyze(wild);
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
