/*
 * Turns each event of the game into finished English lines and hands them one at a time to the
 * narrator set in `out`. A handler gathers names, cards and amounts as words, has them joined into
 * a sentence, and passes the result to `say`, the one way out. Between events it remembers the
 * round number and the wild cards last said. So `newround` must come before `dealt`, which says
 * the number, and `dealt` before the user's `staysin`, which compares against the wild cards it
 * stored.
 */
#include "table/narration.h"

#include <array>
#include <cctype>
#include <string>

#include "cards/rules.h"
#include "table/money.h"
#include "table/words.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// The name as the table shows it.
std::string named(std::int16_t seat) {
  return shownname(player[seat]);
}

// A line as said where only ASCII is read: each other character of a name
// as '?'.
std::string ascii(const std::string& line) {
  // The first byte of a longer UTF-8 character gives the '?' and its continuation bytes give
  // nothing, so the two bytes c3 ab become one '?', not two.
  std::string said;
  for (const char c : line) {
    if (static_cast<unsigned char>(c) < 0x80) {
      said += c;
    } else if (!iscontinuation(c)) {
      said += '?';
    }
  }
  return said;
}

// A description in the middle of a sentence.
std::string lowered(std::string words) {
  if (!words.empty())
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}

// The wild cards of an analysed hand as words; none when it has none. They
// are its lowest, so they stand last once its cards stand highest first.
std::string wildwords(const hand& h) {
  // A copy is arranged, so the hand in play keeps its order; `staysin` reads the sixth card from
  // its last place.
  hand sorted = h;
  sorted.arrange();
  // Five cards with one wild give 5 - 1 + 1 = 5, the last card alone; two wild among six give 5,
  // the last two. A wild count above the card count would put `first` below 1, and gives no words.
  const auto first = static_cast<std::int16_t>(sorted.count - sorted.wildcount + 1);
  if (sorted.wildcount <= 0 || first < 1) return "";
  return cardlist(sorted, first, sorted.count);
}

}  // namespace

void sayline(std::string_view line) {
  gameout << line << '\n';
}

void narration::say(const std::string& line) const {
  if (out) out(utf8 ? line : ascii(line));
}

void narration::opened() {
  round = 0;
  wilds.clear();
}

void narration::ask(question q) {
  // The order must match the enumerators of `question`, whose value is the index.
  constexpr std::array<std::string_view, 4> asked = {namequestion, cardquestion, handquestion,
                                                     keptquestion};
  say(std::string(asked[static_cast<std::size_t>(q)]));
}

void narration::answered(std::string_view answer) {
  if (answers) say(sentence::answered(printable(answer)));
}

void narration::seated(std::int32_t played) {
  // `newround` adds one before the deal is told, so a game kept after 12 rounds goes on as round
  // 13. The opening money is said for a new game only.
  round = played;
  if (played == 0) {
    say(sentence::seated(dollars(rules::startingmoney), dollars(rules::ante)));
  }
}

void narration::offered(const kept& k) {
  say(keptline(k));
}

void narration::newround() {
  ++round;
}

void narration::dealt() {
  say(sentence::round(round, dollars(pot)));
  const hand& h = player[1];
  say(sentence::yourcards(cardlist(h, 1, h.count)));
  wilds = wildwords(h);
  if (!wilds.empty()) say(sentence::wild(wilds));
  say(sentence::yourhand(lowered(describedwords(h))));
}

void narration::staysin(std::int16_t seat) {
  if (seat != 1) {
    say(sentence::staying(named(seat)));
    return;
  }
  const hand& h = player[1];
  say(std::string(sentence::youstay));
  say(sentence::sixthcard(cardlist(h, h.count, h.count)));
  const std::string now = wildwords(h);
  // With the three of clubs wild, a king as sixth card leaves the words the same and nothing is
  // said; a two of clubs changes them and is.
  if (now != wilds && !now.empty()) say(sentence::wild(now));
  wilds = now;
}

void narration::folds(std::int16_t seat) {
  say(seat == 1 ? std::string(sentence::youfold) : sentence::folding(named(seat)));
}

void narration::comesback(std::int16_t seat, std::int16_t against) {
  say(sentence::comingback(named(seat), named(against)));
}

void narration::showdown() {
  for (std::int16_t s = 1; s <= players; ++s) {
    const hand& h = player[s];
    say(sentence::turnedup(named(s), h.playing != 0, cardlist(h, 1, h.count),
                           lowered(describedwords(h))));
  }
}

void narration::wins(std::int16_t seat, const settlement& moved) {
  say(sentence::winner(named(seat)));
  // Gains are said at once while payments are gathered, so the payers come in one line after the
  // taker's. Moves of -25, -25, 25, 0 and -5007 say that seat 3 takes $25, then list seats 1, 2
  // and 5; a seat that moved 0 is left out.
  std::string paid;
  for (std::int16_t s = 1; s <= players; ++s) {
    // A seat's money after less before: two int32_t apart, so -m never overflows.
    const std::int64_t m = moved.moved[s];
    if (m > 0) say(sentence::takes(named(s), dollars(m)));
    if (m < 0) paid = sentence::listed(paid, sentence::owns(named(s), dollars(-m)));
  }
  if (!paid.empty()) say(sentence::paid(paid));
  money();
}

void narration::redeal(std::uint32_t carried) {
  say(sentence::redeal(dollars(carried)));
  money();
}

void narration::money() const {
  std::string all;
  for (std::int16_t s = 1; s <= players; ++s)
    all = sentence::listed(all, sentence::owns(named(s), dollars(player[s].money)));
  say(sentence::money(all));
}

void narration::weighed(const odds& o) {
  say(oddswords(o));
}

void narration::leaves(std::string_view summary) {
  say(std::string(summary));
}

}  // namespace guts
