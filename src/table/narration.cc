/*
 * Turns the events of a game into sentences and hands them one at a time to the out callback
 * through say. The methods read the global seats and pot at the moment of the call, so the game
 * must have made its change before it tells of it. Two things carry over between calls: the round
 * number, set by seated and raised by newround before dealt says it, and the words for the user's
 * wild cards, which dealt stores and staysin compares.
 */
#include "table/narration.h"

#include <array>
#include <cctype>
#include <string>

#include "cards/rules.h"
#include "table/description.h"
#include "table/display.h"
#include "table/money.h"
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

// A value outside 1 to 14 comes out as digits, so 0 gives "0" and not the blank entry at the front
// of the table.
std::string rankwords(std::int16_t value) {
  if (value >= 1 && value < static_cast<std::int16_t>(ranknames.size()))
    return std::string(ranknames[value]);
  return std::to_string(value);
}

// The name as the table shows it.
std::string named(std::int16_t seat) {
  return shownname(player[seat]);
}

// A line as said where only ASCII is read: each other character of a name
// as '?'.
std::string ascii(const std::string& line) {
  std::string said;
  for (const char c : line) {
    // A character of several bytes gives a single '?': its first byte is replaced and its
    // continuation bytes are dropped, so the two bytes of "\xc3\xab" become one mark.
    if (static_cast<unsigned char>(c) < 0x80) {
      said += c;
    } else if (!iscontinuation(c)) {
      said += '?';
    }
  }
  return said;
}

// Cards from..to of a group as words, one after the other.
std::string cardlist(const cardgroup& g, std::int16_t from, std::int16_t to) {
  std::string words;
  // Both ends are included and cards count from 1; when from is beyond to, as for an empty hand,
  // the result is empty.
  for (std::int16_t p = from; p <= to; ++p) {
    if (p > from) words += ", ";
    words += cardwords(g.cards[p]);
  }
  return words;
}

// A description in the middle of a sentence.
std::string lowered(std::string words) {
  // The cast matters: tolower is undefined for a negative char, which a byte above 0x7f can be.
  if (!words.empty())
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}

// The wild cards of an analysed hand as words; none when it has none. They
// are its lowest, so they stand last once its cards stand highest first.
std::string wildwords(const hand& h) {
  // Sorts a copy, because the caller's hand must keep its order: staysin takes the last card as
  // the sixth.
  hand sorted = h;
  sorted.arrange();
  // With five cards and two wild, first is 4, so cards 4 and 5 are named.
  const auto first = static_cast<std::int16_t>(sorted.count - sorted.wildcount + 1);
  if (sorted.wildcount <= 0 || first < 1) return "";
  return cardlist(sorted, first, sorted.count);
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
  // Checked before the analysis is used as an index into descriptions.
  if (!described(h.analysis)) return std::string(notanalysed);
  const description& d = descriptions[h.analysis];
  // The first key card is always named, the second only where the description has an "over", as in
  // kings over sevens.
  std::string words = std::string(d.title) + ", " + rankwords(h.alist.cards[1].value);
  if (d.over) words += " over " + rankwords(h.alist.cards[2].value);
  return words + std::string(d.tail);
}

void narration::say(const std::string& line) const {
  // With no callback set the line is dropped. Characters are reduced to ASCII only here, so the
  // other methods need not care what the listener reads.
  if (out) out(utf8 ? line : ascii(line));
}

void narration::opened() {
  round = 0;
  wilds.clear();
}

void narration::ask(question q) {
  // The order must match the enumerators of question, since q is the index; a question added there
  // needs its words here.
  constexpr std::array<std::string_view, 4> asked = {namequestion, cardquestion, handquestion,
                                                     keptquestion};
  say(std::string(asked[static_cast<std::size_t>(q)]));
}

void narration::answered(std::string_view answer) {
  if (answers) say("You answer " + printable(answer) + ".");
}

void narration::seated(std::int32_t played) {
  round = played;
  // A game taken up again after some rounds skips this line, as its seats need not hold the
  // starting money any more.
  if (played == 0) {
    say("Everyone starts with " + dollars(rules::startingmoney) + "; the ante is " +
        dollars(rules::ante) + ".");
  }
}

void narration::offered(const kept& k) {
  say(keptline(k));
}

void narration::newround() {
  // After seated(7) the next round is said as round 8.
  ++round;
}

void narration::dealt() {
  say("Round " + std::to_string(round) + ". The pot is " + dollars(pot) + ".");
  const hand& h = player[1];
  say("Your cards: " + cardlist(h, 1, h.count) + ".");
  // Kept even when empty, so that staysin can tell whether the sixth card changed anything. The
  // hand must be analysed by now, for this and for the description below.
  wilds = wildwords(h);
  if (!wilds.empty()) say("Wild: " + wilds + ".");
  say("Your hand: " + lowered(describedwords(h)) + ".");
}

void narration::staysin(std::int16_t seat) {
  if (seat != 1) {
    say(named(seat) + " stays in.");
    return;
  }
  const hand& h = player[1];
  say("You stay in.");
  // The last card held is the one just taken, so it must be added, and the hand left unsorted,
  // before this call.
  say("Your sixth card: " + cardlist(h, h.count, h.count) + ".");
  const std::string now = wildwords(h);
  // A sixth card can change which cards are wild; they are named again only if the words differ
  // from those last stored.
  if (now != wilds && !now.empty()) say("Wild: " + now + ".");
  wilds = now;
}

void narration::folds(std::int16_t seat) {
  say(seat == 1 ? std::string("You fold.") : named(seat) + " folds.");
}

void narration::comesback(std::int16_t seat, std::int16_t against) {
  say(named(seat) + " comes back in against " + named(against) + ".");
}

void narration::showdown() {
  for (std::int16_t s = 1; s <= players; ++s) {
    const hand& h = player[s];
    // A folded hand is told with its cards and description too, unlike in the table's status
    // field, which says only "Folded".
    say(named(s) + (h.playing ? " is in: " : " folded: ") + cardlist(h, 1, h.count) + "; " +
        lowered(describedwords(h)) + ".");
  }
}

void narration::wins(std::int16_t seat, const settlement& moved) {
  say(named(seat) + std::string(winnerwords));
  std::string paid;
  for (std::int16_t s = 1; s <= players; ++s) {
    // A seat's money after less before: two int32_t apart, so -m never overflows.
    const std::int64_t m = moved.moved[s];
    // Gains are said at once, losses gathered into one later line, and a seat with no change is
    // left out. Moves of 30, -10 and -20 give one "takes $30" and then a list with $10 and $20.
    if (m > 0) say(named(s) + " takes " + dollars(m) + ".");
    if (m < 0) paid += (paid.empty() ? "" : ", ") + named(s) + " " + dollars(-m);
  }
  if (!paid.empty()) say("Into the next pot: " + paid + ".");
  money();
}

void narration::redeal(std::uint32_t carried) {
  // The carried pot is unsigned, and its whole range fits the int64_t that dollars takes.
  say(std::string(redealwords) + " The pot of " + dollars(carried) + " carries over.");
  money();
}

void narration::money() const {
  // Shows what the seats hold now, so a settlement must be paid out before wins is called.
  std::string all;
  for (std::int16_t s = 1; s <= players; ++s)
    all += (s == 1 ? "" : ", ") + named(s) + " " + dollars(player[s].money);
  say("Money: " + all + ".");
}

void narration::weighed(const odds& o) {
  say(oddswords(o));
}

void narration::leaves(std::string_view summary) {
  say(std::string(summary));
}

}  // namespace guts
