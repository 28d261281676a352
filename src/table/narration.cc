#include "table/narration.h"

#include <cctype>
#include <string>

#include "platform/glyphs.h"
#include "table/description.h"
#include "table/display.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// The ranks by card value, the ace both low (1) and high (14).
constexpr std::array<std::string_view, 15> ranknames = {"",     "ace",  "two",   "three", "four",
                                                        "five", "six",  "seven", "eight", "nine",
                                                        "ten",  "jack", "queen", "king",  "ace"};
// The suits by suit number.
constexpr std::array<std::string_view, 5> suitnames = {"", "hearts", "diamonds", "clubs", "spades"};

std::string rankwords(std::int16_t value) {
  if (value >= 1 && value < static_cast<std::int16_t>(ranknames.size()))
    return std::string(ranknames[value]);
  return std::to_string(value);
}

// The amount as the table writes it.
std::string amount(std::int64_t money) {
  return "$" + std::to_string(money);
}

// The name as the table shows it.
std::string named(std::int16_t seat) {
  return shownname(player[seat]);
}

// A line as said: only ASCII where the locale is not UTF-8, each other
// character of a name as '?'.
std::string spoken(const std::string& line) {
  if (currentglyphs() == glyphset::unicode) return line;
  std::string ascii;
  for (const char c : line) {
    if (static_cast<unsigned char>(c) < 0x80) {
      ascii += c;
    } else if (!iscontinuation(c)) {
      ascii += '?';
    }
  }
  return ascii;
}

// Cards from..to of a group as words, one after the other.
std::string cardlist(const cardgroup& g, std::int16_t from, std::int16_t to) {
  std::string words;
  for (std::int16_t p = from; p <= to; ++p) {
    if (p > from) words += ", ";
    words += cardwords(g.cards[p]);
  }
  return words;
}

// A description in the middle of a sentence.
std::string lowered(std::string words) {
  if (!words.empty())
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}

}  // namespace

void sayline(std::string_view line) {
  gameout << line << '\n';
}

std::string cardwords(card c) {
  std::string words = rankwords(c.value);
  if (c.suit >= 1 && c.suit < static_cast<std::int16_t>(suitnames.size()))
    words += std::string(" of ") + std::string(suitnames[c.suit]);
  return words;
}

std::string describedwords(const hand& h) {
  if (!described(h.analysis)) return std::string(notanalysed);
  const description& d = descriptions[h.analysis];
  std::string words = std::string(d.title) + ", " + rankwords(h.alist.cards[1].value);
  if (d.over) words += " over " + rankwords(h.alist.cards[2].value);
  return words + std::string(d.tail);
}

void narration::say(const std::string& line) const {
  if (out) out(spoken(line));
}

void narration::opened() {
  round = 0;
  dealt = false;
  settling = false;
}

void narration::askname() const {
  say("What is your first name?");
}

void narration::newround() {
  ++round;
  dealt = false;
}

void narration::table() {
  if (dealt) {
    showdown();
  } else {
    deal();
  }
  dealt = true;
}

void narration::deal() const {
  say("Round " + std::to_string(round) + ". The pot is " + amount(pot) + ".");
  const hand& h = player[1];
  say("Your cards: " + cardlist(h, 1, h.count) + ".");
  // The hand stands highest first, so its wild cards, the lowest, stand last.
  const auto firstwild = static_cast<std::int16_t>(h.count - h.wildcount + 1);
  if (h.wildcount > 0 && firstwild >= 1) say("Wild: " + cardlist(h, firstwild, h.count) + ".");
  say("Your hand: " + lowered(describedwords(h)) + ".");
}

void narration::showdown() const {
  for (std::int16_t s = 1; s <= players; ++s) {
    const hand& h = player[s];
    say(named(s) + (h.playing ? " is in: " : " folded: ") + cardlist(h, 1, h.count) + "; " +
        lowered(describedwords(h)) + ".");
  }
}

void narration::staysin(std::int16_t seat) const {
  say(named(seat) + " stays in.");
}

void narration::folds(std::int16_t seat) const {
  say(seat == 1 ? std::string("You fold.") : named(seat) + " folds.");
}

void narration::comeback(std::int16_t seat) const {
  say(named(seat) + std::string(comebackwords));
}

void narration::winner(std::int16_t seat) {
  say(named(seat) + std::string(winnerwords));
  settling = true;
  for (std::int16_t s = 1; s <= players; ++s) before[s] = player[s].money;
}

void narration::redeal() {
  say(std::string(redealwords));
  settling = true;
  for (std::int16_t s = 1; s <= players; ++s) before[s] = player[s].money;
}

void narration::odds(std::string_view line) const {
  say(std::string(line));
}

void narration::askcard() const {
  say(std::string(cardquestion));
}

void narration::settled() {
  if (!settling) return;
  settling = false;
  std::string paid;
  for (std::int16_t s = 1; s <= players; ++s) {
    const std::int64_t moved = std::int64_t{player[s].money} - before[s];
    if (moved > 0) say(named(s) + " takes " + amount(moved) + ".");
    if (moved < 0) paid += (paid.empty() ? "" : ", ") + named(s) + " " + amount(-moved);
  }
  if (!paid.empty()) say("Into the next pot: " + paid + ".");
  std::string money;
  for (std::int16_t s = 1; s <= players; ++s)
    money += (s == 1 ? "" : ", ") + named(s) + " " + amount(player[s].money);
  say("Money: " + money + ".");
}

void narration::askanother() const {
  say(std::string(handquestion));
}

void narration::farewell(std::string_view line) const {
  say(std::string(line));
}

}  // namespace guts
