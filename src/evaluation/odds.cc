// Each deal gives every computer seat five of the unseen cards, uniformly:
// the user sees nothing of how the deck was dealt, and the deal's slight
// preference for one suit is no fact a player can use. A seat keeps its
// deal with the probability that its rule makes the choice it was seen to
// make; one refusal deals again from the start, so the deals that count
// follow the unseen hands as the choices made them likely. Then the seats
// that stayed in and the user take a sixth card, a lone user meets the
// seats that may come back, and the game's own ranking names the winner.
#include "evaluation/odds.h"

#include <cmath>

#include "cards/rules.h"
#include "evaluation/analyze.h"
#include "evaluation/judgement.h"
#include "evaluation/rankpatterns.h"
#include "evaluation/showdown.h"

namespace guts {
namespace {

using namespace rules;

constexpr std::int16_t cardsindeck = 52;
// However unlikely the choices seen, the samples end after this many tries
// for each sample asked for.
constexpr std::int32_t triespersample = 1000;

// SplitMix64: small, quick and good enough for dealing.
class generator {
 public:
  explicit generator(std::uint64_t seed) : state_(seed) {}
  // A number from 0 to n - 1.
  std::uint32_t below(std::uint32_t n) {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(((z >> 32) * n) >> 32);
  }
  // A computer player's draw, 0 to draws - 1.
  std::int16_t draw() { return static_cast<std::int16_t>(below(rules::draws)); }

 private:
  std::uint64_t state_;
};

// The cards the user cannot see, dealt from the front by swapping a random
// card of the rest forward; every deal starts over from the front. A card
// is kept in one byte, its value times four and its suit less one, so that
// the swaps stay quick.
class unseen {
 public:
  explicit unseen(const cardgroup& seen) {
    for (std::int16_t v = 2; v <= 14; ++v) {
      for (std::int16_t s = 1; s <= 4; ++s) {
        if (seen.ismember(card{v, s, 0}) == 0)
          codes_[count_++] = static_cast<std::uint8_t>(v * 4 + s - 1);
      }
    }
  }
  void shuffle() { next_ = 0; }
  // The next card, or none (value 0) when every unseen card is out.
  card deal(generator& g) {
    if (next_ >= count_) return {};
    const auto pick =
        static_cast<std::int16_t>(next_ + g.below(static_cast<std::uint32_t>(count_ - next_)));
    std::swap(codes_[next_], codes_[pick]);
    return (*this)[next_++];
  }
  void dealto(hand& h, generator& g) {
    const card c = deal(g);
    if (c.value != 0) h.add(c.value, c.suit, 0);
  }
  std::int16_t count() const { return count_; }
  card operator[](std::int16_t i) const {
    const std::uint8_t code = codes_[static_cast<std::size_t>(i)];
    return card{static_cast<std::int16_t>(code / 4), static_cast<std::int16_t>(code % 4 + 1), 0};
  }

 private:
  std::array<std::uint8_t, cardsindeck> codes_{};
  std::int16_t count_ = 0;
  std::int16_t next_ = 0;
};

// The user's six cards, analysed, for each sixth card there may be: the same
// 47 hands come up in every deal.
class userhands {
 public:
  userhands(const sight& seen, const unseen& deck) {
    hand five;
    for (std::int16_t c = 1; c <= seen.cards.count; ++c)
      five.add(seen.cards.cards[c].value, seen.cards.cards[c].suit, 1);
    five.playing = 1;
    for (std::int16_t i = 0; i < deck.count(); ++i) {
      hand& h = hands_[index(deck[i])];
      h = five;
      h.add(deck[i].value, deck[i].suit, 1);
      analyze(h, seen.wild);
    }
  }
  const hand& with(card sixth) const { return hands_[index(sixth)]; }

 private:
  static std::size_t index(card c) { return static_cast<std::size_t>(c.value * 4 + c.suit); }
  std::array<hand, 15 * 4 + 5> hands_{};
};

// Whether the seat's judgement, with its own draw, makes the choice seen.
// The draw comes first: when it keeps in whatever the hand, it alone
// settles the choice, and the hand need not be analysed yet. It is counted
// from the top, as the estimate has always drawn it, so that a sight keeps
// its figures.
bool agrees(hand& h, rankpatterns& ranks, bool stayed, generator& g) {
  const auto drawn = static_cast<std::int16_t>(draws - 1 - g.draw());
  if (!foldingdraw(drawn)) return stayed;
  ranks.analyze(h);
  return foldson(h.analysis, h.wildcount, drawn) != stayed;
}

// One deal of the hidden hands that agrees with every choice seen.
bool dealhidden(const sight& seen, rankpatterns& ranks, seats& sitting, unseen& deck,
                generator& g) {
  deck.shuffle();
  for (std::int16_t s = 2; s <= players; ++s) {
    hand& h = sitting[s];
    h.count = 0;
    for (std::int16_t c = 1; c <= cardsdealt; ++c) deck.dealto(h, g);
    if (!agrees(h, ranks, seen.stayed[s], g)) return false;
    h.playing = seen.stayed[s] ? 1 : 0;
  }
  return true;
}

bool lone(const seats& sitting) {
  for (std::int16_t s = 2; s <= players; ++s) {
    if (sitting[s].playing == 1) return false;
  }
  return true;
}

// The rest of the round once the hidden hands are dealt: the sixth cards,
// the comebacks, the showdown. True when the user takes the pot.
bool userwins(const userhands& users, rankpatterns& ranks, seats& sitting, unseen& deck,
              generator& g) {
  for (std::int16_t s = 2; s <= players; ++s) {
    if (sitting[s].playing == 1) deck.dealto(sitting[s], g);
  }
  sitting[1] = users.with(deck.deal(g));
  if (lone(sitting)) {
    for (std::int16_t s = 2; s <= players; ++s) {
      const std::int16_t code = sitting[s].analysis;
      if (!comebackisdrawn(true, code) || !comesbackon(true, code, g.draw())) continue;
      sitting[s].playing = 1;
      deck.dealto(sitting[s], g);
    }
  }
  // A folded hand is as it was analysed when it was dealt; the user's, as
  // it was before the deals.
  for (std::int16_t s = 2; s <= players; ++s) {
    if (sitting[s].playing == 1) ranks.analyze(sitting[s]);
  }
  showdownorder ranked{};
  rankhands(sitting, ranked);
  for (std::int16_t p = 1; p <= players; ++p) {
    if (sitting[ranked[p]].playing == 1) return ranked[p] == 1;
  }
  return false;
}

}  // namespace

odds estimate(const sight& seen, std::int32_t samples, std::uint64_t seed) {
  generator g(seed);
  unseen deck(seen.cards);
  const userhands users(seen, deck);
  rankpatterns ranks(seen.wild);
  seats sitting{};
  std::int32_t wins = 0;
  odds result;
  const std::int64_t tries = std::int64_t{samples} * triespersample;
  for (std::int64_t t = 0; t < tries && result.samples < samples; ++t) {
    if (!dealhidden(seen, ranks, sitting, deck, g)) continue;
    ++result.samples;
    wins += userwins(users, ranks, sitting, deck, g) ? 1 : 0;
  }
  if (result.samples == 0) return result;
  result.chance = static_cast<double>(wins) / result.samples;
  result.percent = static_cast<std::int16_t>(std::lround(100 * result.chance));
  result.worth = std::llround((2 * result.chance - 1) * static_cast<double>(seen.pot));
  return result;
}

}  // namespace guts
