// The hand's own cards are the working storage of its analysis: the wild
// cards are taken out, aces change value and the cards are sorted again; at
// the end they are refilled as they came.
#include "evaluation/analyze.h"

#include <algorithm>
#include <array>

#include "cards/category.h"
#include "evaluation/rankpatterns.h"

namespace guts {
namespace {

using namespace category;

// A straight, a flush and five of a kind all take five cards.
constexpr std::int16_t five = 5;
constexpr std::int16_t acehigh = 14;
constexpr std::int16_t acelow = 1;
constexpr std::int16_t firstsuit = 1;
constexpr std::int16_t lastsuit = 4;

// The code that a group of k cards, wild cards included, stands for; groups
// of five or more are five of a kind.
constexpr std::array<std::int16_t, 6> groupcode = {0,         highcard, pair,
                                                   threekind, fourkind, fivekind};

// An analysis in progress. While the stages run, the hand holds only its
// natural cards, highest first.
struct work {
  explicit work(hand& analysed)
      : h(analysed), cards(analysed.cards.data()), keycards(analysed.alist.cards.data()) {}

  hand& h;
  // The places of the hand's cards and of its key cards, by position; plain
  // pointers keep the many small look-ups quick in unoptimised builds.
  card* cards;
  card* keycards;
  std::int16_t wildcards = 0;  // W
  // The values of the wild cards in the order they were set aside, at 1 to
  // wildcards; only a high-card list shows them. Left unset beyond that,
  // as the analysis runs often.
  std::array<std::int16_t, cardgroup::capacity + 1> tempwild;

  std::int16_t natural() const { return h.count; }
  std::int16_t value(std::int16_t p) const { return cards[p].value; }
  cardgroup& keys() { return h.alist; }
  std::int16_t key(std::int16_t p) const { return keycards[p].value; }
  // A key card names a rank only.
  void addkey(int v) { h.alist.add(static_cast<std::int16_t>(v), 0, 1); }
  void insertkey(int v, std::int16_t p) { h.alist.insert(static_cast<std::int16_t>(v), 0, 1, p); }
  void setcode(std::int16_t code) { h.analysis = code; }
  std::int16_t code() const { return h.analysis; }
};

std::int16_t highof(std::int16_t low) {
  return static_cast<std::int16_t>(std::min(low + 4, static_cast<int>(acehigh)));
}

// Positions 1 to count of from, whole cards, replace what to held; its
// places above count stay as they were.
void copycards(const cardgroup& from, cardgroup& to) {
  std::copy(from.cards.begin() + 1, from.cards.begin() + 1 + from.count, to.cards.begin() + 1);
  to.count = from.count;
}

// The cards are kept as they came, for the caller and for the end.
void keepcards(hand& h) {
  copycards(h, h.acards);
  h.arrange();
  h.analysis = 0;
}

void setaside(work& a, std::int16_t p) {
  a.tempwild[++a.wildcards] = a.value(p);
  a.h.remove(p);
}

// The cards of the wild group wherever they stand, then, when the lowest
// cards are wild, every card of the lowest value; those stand last.
void setwildsaside(work& a, const wilds& wild) {
  std::int16_t p = 1;
  while (wild.count > 0 && p <= a.natural()) {
    if (wild.ismember(a.cards[p]) == 1) {
      setaside(a, p);  // the next card has moved into p
    } else {
      ++p;
    }
  }
  if (wild.lowest() == 1 && a.natural() > 0) {
    const std::int16_t lowvalue = a.value(a.natural());
    while (a.natural() > 0 && a.value(a.natural()) == lowvalue) setaside(a, a.natural());
  }
  a.h.wildcount = a.wildcards;
}

// The natural cards of each suit, by suit, counted in one pass: looking for
// a flush moves no card.
using suitcounts = std::array<std::int16_t, static_cast<std::size_t>(lastsuit) + 1>;

suitcounts countsuits(const work& a) {
  suitcounts y{};
  for (std::int16_t p = 1; p <= a.natural(); ++p) {
    const auto s = static_cast<std::size_t>(a.cards[p].suit);
    if (s < y.size()) ++y[s];  // suit 0, a rank only, is counted and never read
  }
  return y;
}

void keysofsuit(work& a, std::int16_t suit) {
  a.keys().clear();
  for (std::int16_t p = 1; p <= a.natural(); ++p) {
    if (a.cards[p].suit == suit) a.addkey(a.value(p));
  }
}

// Windows of 5 - W key cards that the wild cards complete to five in a row.
// A find shortens the list, so the bound is worked out before every window.
void scanstraightflush(work& a) {
  const std::int16_t w = a.wildcards;
  for (std::int16_t i = 1; i <= a.keys().count + w - 4; ++i) {
    const auto j = static_cast<std::int16_t>(i + 4 - w);
    if (j < i) continue;  // more than four wild cards leave no window
    const int span = a.key(i) - a.key(j) + 1;
    if (span > five || span < five - 2 * w) continue;
    a.setcode(straightflush);
    const std::int16_t high = highof(a.key(j));
    for (std::int16_t p = i; p <= j; ++p) a.keys().remove(i);
    a.insertkey(high, 1);
  }
}

// Each wild card becomes the highest rank the flush lacks: position p of a
// full run from the ace down holds 15 - p. A place past the end lacks it too.
void fillflush(work& a) {
  for (std::int16_t n = 1; n <= a.wildcards; ++n) {
    std::int16_t p = 1;
    while (p <= a.keys().count && a.key(p) >= acehigh + 1 - p) ++p;
    a.insertkey(acehigh + 1 - p, p);
  }
}

// Every suit that reaches five with the wild cards starts the list afresh.
void findflush(work& a) {
  const suitcounts suits = countsuits(a);
  for (std::int16_t s = firstsuit; s <= lastsuit; ++s) {
    if (suits[s] + a.wildcards < five) continue;
    if (a.code() < flush) a.setcode(flush);
    keysofsuit(a, s);
    scanstraightflush(a);
    if (a.code() == flush) fillflush(a);
  }
}

// The natural cards from w on with the value of the card at w: sorted, they
// stand together.
std::int16_t equalfrom(const work& a, std::int16_t w) {
  std::int16_t p = w;
  while (p <= a.natural() && a.value(p) == a.value(w)) ++p;
  return static_cast<std::int16_t>(p - w);
}

// The group's value, then the natural cards outside it, highest first.
void keysofgroup(work& a, std::int16_t w) {
  const std::int16_t v = a.value(w);
  a.keys().clear();
  a.addkey(v);
  for (std::int16_t p = 1; p <= a.natural(); ++p) {
    if (a.value(p) != v) a.addkey(a.value(p));
  }
}

// A group is counted in full at its first card. A larger group replaces a
// smaller one; five of a kind replaces anything, even an earlier five.
void findgroups(work& a) {
  for (std::int16_t w = 1; w <= a.natural() - 1; ++w) {
    const int k = std::min(equalfrom(a, w) + a.wildcards, static_cast<int>(five));
    const std::int16_t code = groupcode[k];
    if (code == highcard) {
      if (a.code() == 0) a.setcode(highcard);
    } else if (code == fivekind || a.code() < code) {
      a.setcode(code);
      keysofgroup(a, w);
    }
  }
}

bool occurslater(const work& a, std::int16_t r) {
  for (std::int16_t p = r + 1; p <= a.h.alist.count; ++p) {
    if (a.key(p) == a.key(r)) return true;
  }
  return false;
}

// A pair or three whose other key cards hold a repeated value is two pair or
// a full house; that value moves to position 2, once.
void findsecondgroup(work& a) {
  if (a.code() != pair && a.code() != threekind) return;
  cardgroup& keys = a.keys();
  for (std::int16_t r = 2; r <= keys.count - 1; ++r) {
    if (!occurslater(a, r)) continue;
    const std::int16_t t = a.key(r);
    a.insertkey(t, 2);
    std::int16_t p = 3;
    while (p <= keys.count) {
      if (a.key(p) == t) {
        keys.remove(p);
      } else {
        ++p;
      }
    }
    a.setcode(a.code() == pair ? twopair : fullhouse);
    return;
  }
}

// Gives every ace the other value; false when there is none to change.
bool setaces(work& a, std::int16_t from, std::int16_t to) {
  bool changed = false;
  for (std::int16_t p = 1; p <= a.natural(); ++p) {
    if (a.cards[p].value == from) {
      a.cards[p].value = to;
      changed = true;
    }
  }
  return changed;
}

// Natural cards at first..last, with the wild cards filling the gaps.
bool formsstraight(const work& a, std::int16_t first, std::int16_t last) {
  // Pairs of equal cards: three equal cards make three. Sorted, a card
  // equals the run of cards just before it.
  int z = 0;
  int run = 0;
  for (std::int16_t y = first + 1; y <= last; ++y) {
    run = a.value(y) == a.value(y - 1) ? run + 1 : 0;
    z += run;
  }
  const int span = a.value(first) - a.value(last) + 1;
  const int d = last - first + 1 - z;
  const int w = a.wildcards;
  return d - span + w >= 0 && span - d + w >= 0 && d + w >= five;
}

// Every natural card, less one card of each value from the bottom of the
// straight up for as many as there are wild cards, behind the high card.
void keysofstraight(work& a, std::int16_t last) {
  const std::int16_t bottom = a.value(last);
  a.keys().clear();
  for (std::int16_t p = 1; p <= a.natural(); ++p) a.addkey(a.value(p));
  std::int16_t takenout = 0;
  for (std::int16_t n = bottom; n <= bottom + 4 && takenout < a.wildcards; ++n) {
    for (std::int16_t p = 1; p <= a.keys().count; ++p) {
      if (a.key(p) == n) {
        a.keys().remove(p);
        ++takenout;
        break;
      }
    }
  }
  a.insertkey(highof(bottom), 1);
}

// The first window that forms a straight stands.
void straightpass(work& a) {
  const std::int16_t w = a.wildcards;
  const auto shortest = static_cast<std::int16_t>(std::max(five - w, 1));
  for (std::int16_t first = 1; first <= a.natural() + w - 4; ++first) {
    for (std::int16_t q = shortest; q <= a.natural() + 1 - first; ++q) {
      const auto last = static_cast<std::int16_t>(first + q - 1);
      if (formsstraight(a, first, last)) {
        a.setcode(straight);
        keysofstraight(a, last);
        return;
      }
    }
  }
}

// First with the aces low, then, if that found none, with the aces high. A
// straight replaces only the weaker hands. Without an ace the second pass
// would look at the same cards again, and no sort would move a card.
void findstraight(work& a) {
  if (a.code() >= straight) return;
  const bool aces = setaces(a, acehigh, acelow);
  if (aces) a.h.arrange();
  straightpass(a);
  if (a.code() == straight || !aces) return;
  setaces(a, acelow, acehigh);
  a.h.arrange();
  straightpass(a);
}

// High card lists every card: the natural ones, then the wild ones.
void keysofhighcard(work& a) {
  a.keys().clear();
  for (std::int16_t p = 1; p <= a.natural(); ++p) a.addkey(a.value(p));
  for (std::int16_t p = 1; p <= a.wildcards; ++p) a.addkey(a.tempwild[p]);
}

void finish(work& a) {
  if (a.code() == 0) a.setcode(highcard);
  if (a.code() == highcard) keysofhighcard(a);
  copycards(a.h.acards, a.h);
}

// What the game's hands were found to be, by rank pattern, for each setting
// of the lowest cards' rule: made at the first analysis under it, and kept
// for the run. 8,192 places (128 KiB) keep most of a game's hands; a hand
// whose place another pattern took is analysed in full again.
constexpr int gameplacesbits = 13;

rankpatterns& remembered(bool lowestwild) {
  if (!lowestwild) {
    static rankpatterns none(wilds{}, gameplacesbits);
    return none;
  }
  static rankpatterns lowest = [] {
    wilds rule;
    rule.loweston();
    return rankpatterns(rule, gameplacesbits);
  }();
  return lowest;
}

}  // namespace

std::int16_t analyze(hand& h, wilds wild) {
  if (wild.count > 0) return analyzefully(h, wild);
  // The cards as found, which the table does not record.
  copycards(h, h.acards);
  return remembered(wild.lowest() == 1).analyze(h);
}

std::int16_t analyzefully(hand& h, const wilds& wild) {
  keepcards(h);
  work a(h);
  setwildsaside(a, wild);
  findflush(a);
  findgroups(a);
  findsecondgroup(a);
  findstraight(a);
  finish(a);
  return h.analysis;
}

}  // namespace guts
