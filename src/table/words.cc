/*
 * Builds the English of the game from its records: cards, hands, money, odds and the messages
 * about bad options. Small helpers word a rank, a card or a balance, and the longer lines are put
 * together from them. The functions in `sentence` take pieces already worded and only join them,
 * so a name must be made printable before it gets there, as `shownname` does. Nothing here keeps
 * state or writes output.
 */
#include "table/words.h"

#include <cctype>

#include "cards/rules.h"
#include "table/money.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// The ranks by card value, the ace both low (1) and high (14).
constexpr std::array<std::string_view, 15> ranknames = {"",     "ace",  "two",   "three", "four",
                                                        "five", "six",  "seven", "eight", "nine",
                                                        "ten",  "jack", "queen", "king",  "ace"};
// The suits by suit number.
constexpr std::array<std::string_view, 5> suitnames = {"", "hearts", "diamonds", "clubs", "spades"};

// A value outside 1 to 14 comes out as its digits, 0 as "0", instead of reading the empty first
// name or past the table.
std::string rankwords(std::int16_t value) {
  if (value >= 1 && value < static_cast<std::int16_t>(ranknames.size()))
    return std::string(ranknames[value]);
  return std::to_string(value);
}

// Money after so many rounds, and its change since the start: "$4,855 after
// 12 rounds (-145)". Appended piece by piece: g++ 12 takes "literal" + a
// temporary string for an overlapping copy (-Wrestrict).
std::string standing(std::int32_t money, std::int32_t rounds) {
  // Widened before subtracting, since the lowest int32_t less the starting money doesn't fit in 32
  // bits.
  const std::int64_t change = std::int64_t{money} - rules::startingmoney;
  std::string words = dollars(money) + " after " + std::to_string(rounds);
  words += rounds == 1 ? " round (" : " rounds (";
  if (change == 0) {
    words += "even";
  } else {
    words += change > 0 ? '+' : '-';
    // The sign is already written, so `grouped` gets the bare size: $4,855 from a start of $5,000
    // is a change of -145, written as '-' and then "145".
    words += grouped(static_cast<std::uint64_t>(change > 0 ? change : -change));
  }
  return words + ")";
}

// Words that end a sentence.
std::string ended(std::string_view words) {
  return std::string(words) + ".";
}

}  // namespace

std::string_view nameof(const hand& h) {
  return h.named();
}

std::string shownname(const hand& h) {
  return printable(nameof(h));
}

std::string cardwords(card c) {
  std::string words = rankwords(c.value);
  // A suit outside 1 to 4 adds nothing, leaving the rank alone; value 12 with suit 1 is "queen of
  // hearts".
  if (c.suit >= 1 && c.suit < static_cast<std::int16_t>(suitnames.size()))
    words += std::string(" of ") + std::string(suitnames[c.suit]);
  return words;
}

// Both ends are included and places count from 1, so 1 to `count` is the whole hand and equal ends
// give a single card. With `to` below `from`, as for an empty hand, the list is empty. The places
// are not checked against the group, so the caller must keep within it.
std::string cardlist(const cardgroup& g, std::int16_t from, std::int16_t to) {
  std::string words;
  for (std::int16_t p = from; p <= to; ++p) {
    if (p > from) words += ", ";
    words += cardwords(g.cards[p]);
  }
  return words;
}

std::string describedwords(const hand& h) {
  // This check must come first, because the analysis is the index into `descriptions` just below.
  if (!described(h.analysis)) return std::string(notanalysed);
  const description& d = descriptions[h.analysis];
  std::string words = std::string(d.title) + ", " + rankwords(h.alist.cards[1].value);
  // Only a description marked `over` names a second rank, the second card of `alist`; the others
  // go straight from the first rank to the tail.
  if (d.over) words += std::string(overwords) + rankwords(h.alist.cards[2].value);
  return words + std::string(d.tail);
}

// Shares `standing` with `keptline`, so both word the balance alike: "$4,855 after 12 rounds
// (-145)", or "(even)" when nothing has changed.
std::string summary(const hand& user, std::int32_t rounds, std::int16_t deal) {
  return shownname(user) + " leaves the table with " + standing(user.money, rounds) + "; deal " +
         std::to_string(deal) + ".";
}

std::string keptline(const kept& k) {
  // Place 1 of the money is the user's seat.
  return printable(k.named()) + "'s game is kept, with " + standing(k.money[1], k.rounds) + ".";
}

// The worth keeps its sign, so a loss reads as "worth -$5 against folding" and a gain as "worth
// +$17".
std::string oddswords(const odds& o) {
  return "Staying in wins " + std::to_string(o.percent) + "% of the time, worth " +
         signeddollars(o.worth) + " against folding.";
}

// The sizes needed are put in as given, such as "40x18 or 60x14", and the window's own size is
// written in the same form, columns first.
std::string toosmallwords(std::string_view needed, std::int16_t columns, std::int16_t rows) {
  return "guts needs " + std::string(needed) + " or larger; the window is " +
         std::to_string(columns) + 'x' + std::to_string(rows) +
         ". Ctrl-C ends the game; guts --plain plays in any window.";
}

namespace sentence {

std::string answered(std::string_view answer) {
  return ended("You answer " + std::string(answer));
}

std::string seated(std::string_view starting, std::string_view ante) {
  return ended("Everyone starts with " + std::string(starting) + "; the ante is " +
               std::string(ante));
}

std::string round(std::int32_t number, std::string_view pot) {
  // The first full stop is part of the words; `ended` adds the last.
  return ended("Round " + std::to_string(number) + ". The pot is " + std::string(pot));
}

std::string yourcards(std::string_view cards) {
  return ended("Your cards: " + std::string(cards));
}

std::string wild(std::string_view cards) {
  return ended("Wild: " + std::string(cards));
}

std::string yourhand(std::string_view description) {
  return ended("Your hand: " + std::string(description));
}

std::string staying(std::string_view name) {
  return std::string(name) + " stays in.";
}

std::string sixthcard(std::string_view card) {
  return ended("Your sixth card: " + std::string(card));
}

std::string folding(std::string_view name) {
  return std::string(name) + " folds.";
}

std::string comingback(std::string_view name, std::string_view against) {
  return ended(std::string(name) + " comes back in against " + std::string(against));
}

std::string turnedup(std::string_view name, bool in, std::string_view cards,
                     std::string_view description) {
  return ended(std::string(name) + (in ? " is in: " : " folded: ") + std::string(cards) + "; " +
               std::string(description));
}

std::string winner(std::string_view name) {
  // `winnerwords` brings its own leading blank and full stop, so `ended` would double the stop.
  return std::string(name) + std::string(winnerwords);
}

std::string takes(std::string_view name, std::string_view amount) {
  return ended(std::string(name) + " takes " + std::string(amount));
}

std::string owns(std::string_view name, std::string_view amount) {
  // An item for `listed`, not a sentence, so it has no full stop. It serves both what a seat paid
  // and what it has left.
  return std::string(name) + " " + std::string(amount);
}

std::string listed(std::string_view list, std::string_view item) {
  // Takes the list so far and returns it one item longer. Starting from an empty list, "Ann $25"
  // stands without a comma, and "Sam $25" then makes "Ann $25, Sam $25".
  return std::string(list) + (list.empty() ? "" : ", ") + std::string(item);
}

std::string paid(std::string_view list) {
  return ended("Into the next pot: " + std::string(list));
}

std::string redeal(std::string_view carried) {
  return ended(std::string(redealwords) + " The pot of " + std::string(carried) + " carries over");
}

std::string money(std::string_view list) {
  return ended("Money: " + std::string(list));
}

}  // namespace sentence

namespace problem {

std::string deal(std::int32_t last, std::string_view text) {
  // `last` is itself allowed: the range includes both ends. Like the other texts of `problem`,
  // this one has no full stop, unlike the sentences above.
  return "the deal must be a number from 0 to " + std::to_string(last) + ", not '" +
         std::string(text) + "'";
}

std::string glyphs(std::string_view text) {
  return "unknown glyph set '" + std::string(text) + "': unicode, ascii or cp437";
}

std::string background(std::string_view text) {
  return "unknown background '" + std::string(text) + "': black or terminal";
}

std::string flag(std::string_view name, std::string_view text) {
  return std::string(name) + " must be 1 or 0, not '" + std::string(text) + "'";
}

}  // namespace problem

}  // namespace guts
