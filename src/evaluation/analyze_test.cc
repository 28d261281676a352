#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cards/category.h"
#include "cards/hand.h"
#include "evaluation/analyze.h"
#include "support/testhand.h"

namespace guts {
namespace {

using namespace category;
using testing::handof;
using testing::keyvalues;

// The wild-card rules the examples use.
enum class rule { game, lowoff, twos, twoslow };

wilds makerule(rule r) {
  wilds w;
  if (r == rule::game || r == rule::twoslow) w.loweston();
  if (r == rule::twos || r == rule::twoslow) {
    for (std::int16_t s = 1; s <= 4; ++s) w.add(2, s, 1);
  }
  return w;
}

struct example {
  std::string_view cards;
  rule r;
  int code;
  std::vector<int> keys;
  int wildcount;
};

const example examples[] = {
    // One wild card pairs the highest natural card.
    {"Kh 10d 8c 6s 3h", rule::game, pair, {13, 10, 8, 6}, 1},
    {"Kh 9d 9c 5s 3h", rule::game, threekind, {9, 13, 5}, 1},
    {"Kh Kd 9c 9s 3h", rule::game, fullhouse, {13, 9}, 1},
    {"Kh Kd 9c 9s 3h Qh", rule::game, fullhouse, {13, 9, 12}, 1},
    {"Kh Kd Kc 7s 3h", rule::game, fourkind, {13, 7}, 1},
    {"Kh 7c 3s 3h 3d", rule::game, fourkind, {13, 7}, 3},
    {"Kh Kd 3s 3h 3d", rule::game, fivekind, {13}, 3},
    // One natural card starts no group: four wild cards make it a straight flush.
    {"2h 2d 2c 2s Kh", rule::game, straightflush, {14}, 4},
    {"2h 2d 2c 2s 5h", rule::game, straightflush, {9}, 4},
    {"2h 2d 2c 2s Kh Qd", rule::game, fivekind, {13, 12}, 4},
    // A straight flush is not replaced by four of a kind.
    {"3h 3d 3c Kh Qh", rule::game, straightflush, {14}, 3},
    // The wild card fills the flush from the ace down.
    {"Kh 9h 7h 5h 3d", rule::game, flush, {14, 13, 9, 7, 5}, 1},
    {"Ah Kh 7h 5h 3d", rule::game, flush, {14, 13, 12, 7, 5}, 1},
    // No straight flush with the ace low.
    {"Ah 5h 4h 3h 2d", rule::game, flush, {14, 13, 5, 4, 3}, 1},
    {"9h 8d 7c 6s 3h", rule::game, straight, {10, 9, 8, 7}, 1},
    {"9h 8d 6c 5s 3h", rule::game, straight, {9, 9, 8, 6}, 1},
    // The ace counts low and is the key card taken out.
    {"Ah 5d 4c 3s 2h", rule::game, straight, {5, 5, 4, 3}, 1},
    // The first pass, aces low, already finds the king-high straight.
    {"Ah Qd Jc 10s 9h 7d", rule::game, straight, {13, 12, 11, 10, 1}, 1},
    {"Ah Kd Qc Js 9h 7d", rule::game, straight, {13, 13, 12, 11, 1}, 1},
    // Found in the second pass, aces high.
    {"Ah Kd Qc 3s 3h", rule::game, straight, {14, 14}, 2},
    {"10h 9d 6c 3s 3h", rule::game, straight, {10, 10}, 2},
    // The straight replaces three of a kind.
    {"9h 9d 8c 7s 6h 3h", rule::game, straight, {10, 9, 9, 8, 7}, 1},
    {"Kh 9h 8h 7h 6h 3d", rule::game, straightflush, {10, 13}, 1},
    {"9h 8h 7h 6h 5h 3d", rule::game, straightflush, {10, 5}, 1},
    {"Qh Jh 10h 9h 8h 3d", rule::game, straightflush, {13, 8}, 1},
    // The flush stands although a straight is there too.
    {"Kh 9c 8h 7h 6h 3d", rule::game, flush, {14, 13, 8, 7, 6}, 1},
    {"Kh Kd 7c 7s Ah", rule::lowoff, twopair, {13, 7, 14}, 0},
    {"Kh Kd 7c 7s 5h", rule::lowoff, twopair, {13, 7, 5}, 0},
    {"Kh Kd 7c 5s 5h 7h", rule::lowoff, twopair, {13, 7, 5, 5}, 0},
    {"Kh Kd Kc 7s 7h", rule::lowoff, fullhouse, {13, 7}, 0},
    {"Ah 5d 4c 3s 2h", rule::lowoff, straight, {5, 5, 4, 3, 2, 1}, 0},
    {"Kh 9d 7c 6s 5h", rule::lowoff, highcard, {13, 9, 7, 6, 5}, 0},
    // Three equal cards count as three pairs: no straight runs through them.
    {"9h 8d 7c 7s 7h 6h 5d", rule::lowoff, threekind, {7, 9, 8, 6, 5}, 0},
    {"Kh 9d 2c 2s 5h", rule::twos, threekind, {13, 9, 5}, 2},
    {"Kh 9d 2c 2s 5h", rule::twoslow, fourkind, {13, 9}, 3},
    // Four wild cards make each natural card five of a kind, the last one
    // standing.
    {"Kh Qd Jc 2h 2d 2c 2s", rule::twos, fivekind, {12, 13, 11}, 4},
    // A find shortens the list before the next window is looked at.
    {"Kh Qh 9h 8h 2h 2d 2c", rule::twos, straightflush, {12, 14}, 3},
    {"Kh 9h 7h 3d 3c", rule::game, flush, {14, 13, 12, 9, 7}, 2},
    {"9h 9d 9c 5s 5h 3d", rule::game, fourkind, {9, 5, 5}, 1},
    // The wild card's value follows the natural cards in the list.
    {"Kh 9d", rule::game, highcard, {13, 9}, 1},
};

TEST(Analyze, Examples) {
  for (const example& e : examples) {
    hand h = handof(e.cards);
    const hand before = h;
    EXPECT_EQ(analyze(h, makerule(e.r)), e.code) << e.cards;
    EXPECT_EQ(h.analysis, e.code) << e.cards;
    EXPECT_EQ(keyvalues(h), e.keys) << e.cards;
    EXPECT_EQ(h.wildcount, e.wildcount) << e.cards;
    for (int p = 1; p <= h.alist.count; ++p) {
      EXPECT_EQ(h.alist.cards[p].suit, 0) << e.cards;
      EXPECT_EQ(h.alist.cards[p].faceup, 1) << e.cards;
    }
    ASSERT_EQ(h.count, before.count) << e.cards;
    for (int p = 1; p <= h.count; ++p) EXPECT_EQ(h.cards[p].compare(before.cards[p]), 0) << e.cards;

    // Whatever an earlier analysis left in the key-card places counts for nothing.
    hand again = before;
    for (card& k : again.alist.cards) k = card{14, 0, 1};
    again.alist.count = cardgroup::capacity;
    analyze(again, makerule(e.r));
    EXPECT_EQ(keyvalues(again), e.keys) << e.cards;
  }
}

TEST(Analyze, LeavesTheRuleAndTheOtherFieldsAlone) {
  hand h = handof("Kh 9d 2c 2s 5h");
  h.money = -17;
  h.playing = 0;
  h.name = {'J', 'o', 'e'};
  wilds rule = makerule(rule::twoslow);
  const wilds copy = rule;
  analyze(h, rule);
  EXPECT_EQ(h.money, -17);
  EXPECT_EQ(h.playing, 0);
  EXPECT_EQ(std::string(h.name.data()), "Joe");
  EXPECT_EQ(rule.count, copy.count);
  EXPECT_EQ(rule.low, copy.low);
}

TEST(Analyze, UnusualHandsStayWithinTheirGroups) {
  // No behaviour is set for these; they must simply not break anything.
  hand empty;
  EXPECT_EQ(analyze(empty, makerule(rule::game)), highcard);
  EXPECT_EQ(empty.alist.count, 0);
  EXPECT_EQ(empty.wildcount, 0);

  wilds many;
  for (std::int16_t v = 2; v <= 14; ++v) many.add(v, 1, 1);
  hand allwild = handof("2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh Ah 2d 3d");
  const std::int16_t code = analyze(allwild, many);
  EXPECT_GE(code, 1);
  EXPECT_LE(code, 10);
  EXPECT_EQ(allwild.wildcount, 13);
  EXPECT_EQ(allwild.count, 15);
  EXPECT_LE(allwild.alist.count, cardgroup::capacity);
}

// What one analysis found, for comparing two analyses of the same cards.
struct outcome {
  std::int16_t code = 0;
  std::int16_t wildcount = 0;
  std::int16_t keycount = 0;
  std::array<std::int16_t, cardgroup::capacity + 1> keys{};

  bool operator==(const outcome&) const = default;
};

outcome outcomeof(const hand& h) {
  outcome o{h.analysis, h.wildcount, h.alist.count};
  const card* keys = h.alist.cards.data();
  for (int p = 1; p <= h.alist.count; ++p) o.keys[p] = keys[p].value;
  return o;
}

std::string describe(const hand& h) {
  std::string s;
  for (int p = 1; p <= h.count; ++p) {
    s += std::to_string(h.cards[p].value) + "/" + std::to_string(h.cards[p].suit) + " ";
  }
  return s;
}

// Collects what went wrong over many hands and reports the first few; the
// loops stay free of test assertions so that they run quickly.
class faults {
 public:
  void note(const hand& h, const char* what) {
    if (++count_ <= 5) first_ += describe(h) + ": " + what + "\n";
  }
  int count() const { return count_; }
  const std::string& first() const { return first_; }

 private:
  int count_ = 0;
  std::string first_;
};

// The loops that run for every hand index plain pointers: element access
// through std::array is a call of its own in unoptimised builds.
using cardrow = std::array<card, 7>;  // positions 1 to 6

bool samecards(const cardgroup& a, const cardrow& cards, std::int16_t n) {
  if (a.count != n) return false;
  const card* x = a.cards.data();
  const card* y = cards.data();
  for (int p = 1; p <= n; ++p) {
    if (x[p].value != y[p].value || x[p].suit != y[p].suit || x[p].faceup != y[p].faceup) {
      return false;
    }
  }
  return true;
}

// The wild cards the rule finds: the cards of the group, then, when the
// lowest cards are wild, the cards of the lowest value among the rest.
std::int16_t wildsin(const cardrow& row, std::int16_t n, const wilds& rule) {
  const card* cards = row.data();
  std::int16_t k = 0;
  std::int16_t lowest = 99;
  std::int16_t atlowest = 0;
  for (int p = 1; p <= n; ++p) {
    if (rule.ismember(cards[p]) == 1) {
      ++k;
      continue;
    }
    if (cards[p].value < lowest) {
      lowest = cards[p].value;
      atlowest = 0;
    }
    atlowest += cards[p].value == lowest;
  }
  return static_cast<std::int16_t>(k + (rule.lowest() == 1 ? atlowest : 0));
}

// Analyses the n cards in the given order and then reversed, in the same
// hand so that each analysis meets what the one before left behind, and
// checks what holds for every hand; hands with more than four wild cards
// lie outside the analysis and are passed over.
class checker {
 public:
  explicit checker(rule r) : rule_(makerule(r)), game_(r == rule::game) {}

  std::int16_t check(const cardrow& cards, std::int16_t n) {
    wildcount_ = wildsin(cards, n, rule_);
    if (wildcount_ > 4) return 0;
    const outcome forward = analyze(cards, n);
    cardrow reversed{};
    std::reverse_copy(cards.begin() + 1, cards.begin() + 1 + n, reversed.begin() + 1);
    if (!(analyze(reversed, n) == forward)) faults_.note(h_, "reversed cards differ");
    return forward.code;
  }

  const faults& found() const { return faults_; }

 private:
  outcome analyze(const cardrow& cards, std::int16_t n) {
    h_.count = n;
    std::copy(cards.begin() + 1, cards.begin() + 1 + n, h_.cards.begin() + 1);
    const std::int16_t code = guts::analyze(h_, rule_);
    if (code != h_.analysis || code < 1 || code > 10) faults_.note(h_, "code out of range");
    if (game_ && (code == highcard || code == twopair)) faults_.note(h_, "high card or two pair");
    if (h_.wildcount != wildcount_) faults_.note(h_, "wildcount");
    if (!samecards(h_, cards, n) || !samecards(h_.acards, cards, n)) faults_.note(h_, "cards");
    if (h_.alist.count < 1 || h_.alist.count > n + 1) faults_.note(h_, "key-card count");
    const card* keys = h_.alist.cards.data();
    for (int p = 1; p <= h_.alist.count; ++p) {
      const card& k = keys[p];
      if (k.suit != 0 || k.faceup != 1 || k.value < 1 || k.value > 14) faults_.note(h_, "key card");
    }
    return outcomeof(h_);
  }

  wilds rule_;
  bool game_;
  std::int16_t wildcount_ = 0;
  hand h_;
  faults faults_;
};

// Card c of the deck, 0 to 51; the faces alternate up and down so that the
// check sees faceup kept.
card deckcard(int c, int p) {
  return card{static_cast<std::int16_t>(2 + c / 4), static_cast<std::int16_t>(1 + c % 4),
              static_cast<std::int16_t>(p % 2)};
}

TEST(Analyze, EveryFiveCardHand) {
  checker check(rule::game);
  std::array<long, 11> codes{};
  cardrow cards{};
  for (int a = 0; a < 52; ++a) {
    cards[1] = deckcard(a, 1);
    for (int b = a + 1; b < 52; ++b) {
      cards[2] = deckcard(b, 2);
      for (int c = b + 1; c < 52; ++c) {
        cards[3] = deckcard(c, 3);
        for (int d = c + 1; d < 52; ++d) {
          cards[4] = deckcard(d, 4);
          for (int e = d + 1; e < 52; ++e) {
            cards[5] = deckcard(e, 5);
            ++codes[check.check(cards, 5)];
          }
        }
      }
    }
  }
  EXPECT_EQ(check.found().count(), 0) << check.found().first();
  // Code 0 to 10; 1 and 3 need a hand without a wild card.
  const std::array<long, 11> expected = {
      0,          // no analysis
      0,          // high card: every hand holds a wild card
      1'142'064,  // pair: one wild card, four natural cards of different values
      0,          // two pair
      988'560,    // three of a kind
      247'752,    // straight
      29'232,     // flush: one or two wild cards
      41'184,     // full house: two natural pairs and a single lowest card
      134'048,    // four of a kind
      12'064,     // straight flush, 312 of them four wild cards and one natural card
      4'056,      // five of a kind: two values, the lower not four of a kind
  };
  EXPECT_EQ(codes, expected);
}

// A fixed sample of hands of n cards in dealt order, no sorting.
template <typename each>
void sample(std::int16_t n, int hands, each&& f) {
  std::mt19937 gen(20240607);
  std::array<int, 52> deck{};
  for (int c = 0; c < 52; ++c) deck[c] = c;
  cardrow cards{};
  for (int h = 0; h < hands; ++h) {
    for (int p = 1; p <= n; ++p) {
      const int pick = p - 1 + static_cast<int>(gen() % static_cast<unsigned>(52 - (p - 1)));
      std::swap(deck[p - 1], deck[pick]);
      cards[p] = deckcard(deck[p - 1], static_cast<int>(gen() % 2));
    }
    f(cards);
  }
}

TEST(Analyze, SixCardHands) {
  checker check(rule::game);
  std::array<long, 11> codes{};
  sample(6, 200'000, [&](const cardrow& cards) { ++codes[check.check(cards, 6)]; });
  EXPECT_EQ(check.found().count(), 0) << check.found().first();
  // Every category a six-card hand can reach turns up.
  for (const std::int16_t code :
       {pair, threekind, straight, flush, fullhouse, fourkind, straightflush, fivekind}) {
    EXPECT_GT(codes[code], 0) << code;
  }
}

TEST(Analyze, OtherRulesKeepTheCardsAndIgnoreTheirOrder) {
  for (const rule r : {rule::lowoff, rule::twos, rule::twoslow}) {
    for (const std::int16_t n : {5, 6}) {
      checker check(r);
      sample(n, 20'000, [&](const cardrow& cards) { check.check(cards, n); });
      EXPECT_EQ(check.found().count(), 0) << check.found().first();
    }
  }
}

}  // namespace
}  // namespace guts
