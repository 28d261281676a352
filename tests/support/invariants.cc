#include "support/invariants.h"

#include <algorithm>
#include <limits>

#include "cards/deck.h"
#include "cards/rules.h"
#include "evaluation/analyze.h"
#include "evaluation/showdown.h"
#include "round/round.h"
#include "support/bytes.h"
#include "support/notation.h"
#include "table/display.h"
#include "terminal/anscolor.h"

namespace guts::testing {
namespace {

constexpr std::int16_t screencolumns = 80;
constexpr std::int16_t screenrows = 25;

// A control sequence ESC [ ... as one number: the bytes after ESC [, its
// parameters and its final byte, in base 256. The game's sequences all fit;
// 0 for one too long to fit.
std::uint64_t sequencekey(std::string_view sequence) {
  if (sequence.size() > 10) return 0;
  std::uint64_t key = 0;
  for (std::size_t i = 2; i < sequence.size(); ++i) {
    key = key << 8 | static_cast<unsigned char>(sequence[i]);
  }
  return key;
}

// Every control sequence the game writes but its cursor moves, by key: the
// colours and the clear, which is an erase and a move home.
const std::vector<std::uint64_t>& controlsequences() {
  static const std::vector<std::uint64_t> keys = [] {
    const std::array<std::string_view, 25> strings = {
        clearscr,     black,       blue,      green,     cyan,       red,       magenta,
        brown,        lightgray,   darkgray,  lightblue, lightgreen, lightcyan, lightred,
        lightmagenta, yellow,      white,     blackback, blueback,   greenback, cyanback,
        redback,      magentaback, brownback, whiteback};
    std::vector<std::uint64_t> v;
    for (std::string_view s : strings) {
      while (!s.empty()) {
        const std::size_t next = s.find(escape, 1);
        v.push_back(sequencekey(s.substr(0, next)));
        s = next == std::string_view::npos ? "" : s.substr(next);
      }
    }
    return v;
  }();
  return keys;
}

bool known(std::uint64_t key) {
  for (const std::uint64_t k : controlsequences()) {
    if (k == key) return true;
  }
  return false;
}

// Bytes with their controls spelt out, on one line.
std::string shown(std::string_view bytes) {
  std::string s = visible(bytes);
  std::erase(s, '\n');
  return s;
}

std::string seatname(std::int16_t s) {
  return "seat " + std::to_string(s);
}

bool atanend() {
  using money = std::numeric_limits<std::int32_t>;
  for (std::int16_t s = 1; s <= players; ++s) {
    if (player[s].money == money::min() || player[s].money == money::max()) return true;
  }
  return pot == std::numeric_limits<std::uint32_t>::max();
}

bool samecards(const cardgroup& a, const cardgroup& b) {
  if (a.count != b.count) return false;
  for (std::int16_t p = 1; p <= a.count; ++p) {
    const card& x = a.cards[p];
    const card& y = b.cards[p];
    if (x.value != y.value || x.suit != y.suit || x.faceup != y.faceup) return false;
  }
  return true;
}

bool samekeys(const cardgroup& a, const cardgroup& b) {
  if (a.count != b.count) return false;
  for (std::int16_t p = 1; p <= a.count; ++p) {
    if (a.cards[p].value != b.cards[p].value) return false;
  }
  return true;
}

// No card held twice, every card held a real one and marked dealt, and no
// card marked dealt that nobody holds.
void checkdeck(faults& found) {
  std::array<std::array<int, 5>, 15> held{};
  int cards = 0;
  for (std::int16_t s = 1; s <= players; ++s) {
    for (std::int16_t p = 1; p <= player[s].count; ++p) {
      const card& c = player[s].cards[p];
      if (c.value < 2 || c.value > 14 || c.suit < 1 || c.suit > 4) {
        found.push_back(seatname(s) + " holds a card that is none: " + cardname(c.value, c.suit));
        continue;
      }
      ++cards;
      if (++held[c.value][c.suit] == 2) {
        found.push_back("the " + cardname(c.value, c.suit) + " is dealt twice");
      }
      if (deck[c.value][c.suit] != 1) {
        found.push_back(seatname(s) + " holds the " + cardname(c.value, c.suit) +
                        " but the deck has it in");
      }
    }
  }
  int marked = 0;
  for (std::int16_t v = 2; v <= 14; ++v) {
    for (std::int16_t u = 1; u <= 4; ++u) marked += deck[v][u];
  }
  if (marked != cards) {
    found.push_back(std::to_string(marked) + " cards are marked dealt but " +
                    std::to_string(cards) + " are held");
  }
}

// 5 or 6 cards in every hand; before the first deal, none in any.
void checkhandsizes(faults& found, bool dealt) {
  for (std::int16_t s = 1; s <= players; ++s) {
    const std::int16_t n = player[s].count;
    if (dealt ? n < 5 || n > 6 : n != 0) {
      found.push_back(seatname(s) + " holds " + std::to_string(n) + " cards");
    }
  }
}

// The last analysis saw the cards as they are and put them back as it found
// them, and a fresh one of a copy agrees with it and changes nothing either.
void checkanalysis(faults& found) {
  for (std::int16_t s = 1; s <= players; ++s) {
    const hand& h = player[s];
    if (!samecards(h.acards, h)) {
      found.push_back(seatname(s) + ": the last analysis did not see the cards it holds");
    }
    hand copy = h;
    const std::int16_t code = analyze(copy, wild);
    if (!samecards(copy, h)) found.push_back(seatname(s) + ": analysis changed the cards");
    if (code < 1 || code > 10) {
      found.push_back(seatname(s) + ": analysis gave the code " + std::to_string(code));
    }
    if (code != h.analysis || copy.wildcount != h.wildcount || !samekeys(copy.alist, h.alist)) {
      found.push_back(seatname(s) + ": the same cards analysed again give another result");
    }
  }
}

// The names are the players' own bytes, written as they were typed right
// after a colour: a name may hold anything, escapes included.
class seatnames {
 public:
  seatnames() {
    for (std::int16_t s = 1; s <= players; ++s) names_[s] = nameof(player[s]);
  }
  // The length of the longest name that rest starts with; 0 for none.
  std::size_t at(std::string_view rest) const {
    std::size_t longest = 0;
    for (std::int16_t s = 1; s <= players; ++s) {
      const std::string_view name = names_[s];
      if (name.size() > longest && rest.starts_with(name)) longest = name.size();
    }
    return longest;
  }

 private:
  std::array<std::string_view, players + 1> names_{};
};

// The control sequence that starts at an escape: ESC [, its parameters
// (digits and semicolons) and its final byte. Empty when the bytes there
// are not one.
std::string_view sequenceat(std::string_view output, std::size_t i) {
  const char* bytes = output.data();
  const std::size_t size = output.size();
  std::size_t end = i + 1;
  if (end >= size || bytes[end] != '[') return {};
  ++end;
  while (end < size && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) ++end;
  if (end >= size) return {};
  return output.substr(i, end + 1 - i);
}

// A cursor move ESC [ row ; column H, both plain decimal: false when the
// sequence is not one.
bool cursormove(std::string_view sequence, int& row, int& column) {
  if (sequence.back() != 'H') return false;
  int* n = &row;
  int digits = 0;
  row = column = 0;
  for (std::size_t i = 2; i + 1 < sequence.size(); ++i) {
    const char c = sequence[i];
    if (c == ';') {
      if (n == &column || digits == 0) return false;
      n = &column;
      digits = 0;
    } else if (++digits > 5) {
      return false;
    } else {
      *n = *n * 10 + (c - '0');
    }
  }
  return n == &column && digits > 0;
}

// Every escape the game writes starts one of its control sequences or a
// cursor move within the screen.
void checkoutput(faults& found, std::string_view output) {
  const seatnames names;
  const std::uint64_t yellowkey = sequencekey(yellow);
  const std::uint64_t lightredkey = sequencekey(lightred);
  for (std::size_t i = output.find(escape); i != std::string_view::npos;
       i = output.find(escape, i)) {
    const std::string_view sequence = sequenceat(output, i);
    int row = 0, column = 0;
    if (sequence.empty()) {
      found.push_back("an escape the game does not write: " + shown(output.substr(i, 12)));
      ++i;
    } else if (cursormove(sequence, row, column)) {
      if (row < 1 || row > screenrows || column < 1 || column > screencolumns) {
        found.push_back("a cursor move off the 80x25 screen: " + shown(sequence));
      }
      i += sequence.size();
    } else if (const std::uint64_t key = sequencekey(sequence); known(key)) {
      i += sequence.size();
      if (key == yellowkey || key == lightredkey) i += names.at(output.substr(i));
    } else {
      found.push_back("an escape the game does not write: " + shown(sequence));
      ++i;
    }
  }
}

// Money and pot still add up to what they did at the start.
void checktotal(faults& found, std::int64_t expected) {
  if (total() != expected) {
    found.push_back("money and pot add up to " + std::to_string(total()) + ", not " +
                    std::to_string(expected));
  }
}

// The round's money as its rules move it, in wide numbers held to the ends
// of the game's ranges, noting where a count stopped at an end.
class ledger {
 public:
  std::array<std::int64_t, players + 1> money{};
  std::int64_t pot = 0;
  bool moneystopped = false;
  bool potstopped = false;

  void pay(std::int16_t seat, std::int64_t amount) {
    using limits = std::numeric_limits<std::int32_t>;
    money[seat] = hold(money[seat] - amount, limits::min(), limits::max(), moneystopped);
  }
  void intopot(std::int64_t amount) {
    pot = hold(pot + amount, 0, std::numeric_limits<std::uint32_t>::max(), potstopped);
  }

 private:
  static std::int64_t hold(std::int64_t v, std::int64_t low, std::int64_t high, bool& stopped) {
    const std::int64_t held = std::clamp(v, low, high);
    if (held != v) stopped = true;
    return held;
  }
};

}  // namespace

std::int64_t total() {
  std::int64_t sum = pot;
  for (std::int16_t s = 1; s <= players; ++s) sum += player[s].money;
  return sum;
}

bool maywin(std::int16_t seat) {
  std::array<hand, players + 1> fresh{};
  bool anyin = false;
  for (std::int16_t s = 1; s <= players; ++s) {
    fresh[s] = player[s];
    analyze(fresh[s], wild);
    anyin = anyin || player[s].playing == 1;
  }
  if (seat == 0) return !anyin;
  if (player[seat].playing != 1) return false;
  for (std::int16_t s = 1; s <= players; ++s) {
    if (player[s].playing == 1 && beats(fresh[s], fresh[seat])) return false;
  }
  return true;
}

void invariants::begin() {
  for (std::int16_t s = 1; s <= players; ++s) money_[s] = player[s].money;
  pot_ = pot;
  total_ = total();
}

faults invariants::anytime(std::string_view output) const {
  faults found;
  checkdeck(found);
  checkhandsizes(found, player[1].count > 0);
  checkoutput(found, output);
  if (moneysaturated + potsaturated == 0 && !atanend()) checktotal(found, total_);
  return found;
}

faults invariants::afterround(std::string_view output) {
  ++rounds;
  faults found;
  checkdeck(found);
  checkhandsizes(found, true);
  checkanalysis(found);
  checkoutput(found, output);

  const std::int16_t best = winner();
  if (!maywin(best)) {
    found.push_back("the game's winner is " + seatname(best) +
                    ", not a seat still in that none still in beats");
  }
  const std::string message =
      best > 0 ? std::string(yellow) + shownname(player[best]) + " is the winner."
               : std::string(yellow) + "Re-deal...";
  if (output.find(message) == std::string_view::npos) {
    found.push_back("the round does not say " + shown(message));
  }

  // The antes, then the winner's pot and the others' payments into the next.
  ledger l;
  for (std::int16_t s = 1; s <= players; ++s) l.money[s] = money_[s];
  l.pot = pot_;
  for (std::int16_t s = 1; s <= players; ++s) {
    l.pay(s, rules::ante);
    l.intopot(rules::ante);
  }
  if (best > 0) {
    const std::int64_t old = l.pot;
    l.pot = 0;
    for (std::int16_t s = 1; s <= players; ++s) {
      if (s == best || player[s].playing != 1) continue;
      l.pay(s, old);
      l.intopot(old);
    }
    l.pay(best, -old);
  }
  for (std::int16_t s = 1; s <= players; ++s) {
    if (player[s].money != l.money[s]) {
      found.push_back(seatname(s) + " has " + std::to_string(player[s].money) + ", not " +
                      std::to_string(l.money[s]));
    }
  }
  if (pot != l.pot) {
    found.push_back("the pot is " + std::to_string(pot) + ", not " + std::to_string(l.pot));
  }
  moneysaturated += l.moneystopped ? 1 : 0;
  potsaturated += l.potstopped ? 1 : 0;
  if (moneysaturated + potsaturated == 0) checktotal(found, total_);
  begin();
  if (!found.empty()) found.insert(found.begin(), "after round " + std::to_string(rounds) + ":");
  return found;
}

}  // namespace guts::testing
