#include "evaluation/rankpatterns.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "evaluation/analyze.h"
#include "support/notation.h"

namespace guts {
namespace {

// Card numbers 0 to 51: value 2 + c / 4, suit 1 + c % 4; the faces
// alternate up and down, to be seen kept.
hand handof(const std::uint8_t* c, int n) {
  hand h;
  for (int p = 0; p < n; ++p)
    h.add(static_cast<std::int16_t>(2 + c[p] / 4), static_cast<std::int16_t>(1 + c[p] % 4),
          static_cast<std::int16_t>(p % 2));
  return h;
}

std::string named(const hand& h) {
  std::string s;
  for (std::int16_t p = 1; p <= h.count; ++p)
    s += testing::cardname(h.cards[p].value, h.cards[p].suit) + " ";
  return s;
}

// Whether two analyses of the same cards found the same: the code, the
// wild-card count and the key cards, and the cards left as they were dealt.
bool same(const hand& full, const hand& quick, const hand& dealt) {
  bool same = full.analysis == quick.analysis && full.wildcount == quick.wildcount &&
              full.alist.count == quick.alist.count;
  for (std::int16_t p = 1; same && p <= full.alist.count; ++p)
    same = full.alist.cards[p].value == quick.alist.cards[p].value &&
           quick.alist.cards[p].suit == 0 && quick.alist.cards[p].faceup == 1;
  same = same && quick.count == dealt.count;
  for (std::int16_t p = 1; same && p <= dealt.count; ++p)
    same = quick.cards[p].compare(dealt.cards[p]) == 0 &&
           quick.cards[p].faceup == dealt.cards[p].faceup;
  return same;
}

// The cards as found, which the game's analysis records and the odds' table
// does not: every card as dealt, face and all.
bool foundasdealt(const hand& h, const hand& dealt) {
  bool same = h.acards.count == dealt.count;
  for (std::int16_t p = 1; same && p <= dealt.count; ++p)
    same = h.acards.cards[p].compare(dealt.cards[p]) == 0 &&
           h.acards.cards[p].faceup == dealt.cards[p].faceup;
  return same;
}

// The remembered analysis of the hand, and the game's, against a full one:
// false, with the hand named, where they differ.
bool agrees(rankpatterns& remembered, const hand& dealt, const wilds& wild) {
  hand full = dealt;
  hand quick = dealt;
  hand game = dealt;
  analyzefully(full, wild);
  remembered.analyze(quick);
  analyze(game, wild);
  const bool agree =
      same(full, quick, dealt) && same(full, game, dealt) && foundasdealt(game, dealt);
  EXPECT_TRUE(agree) << named(dealt) << (wild.lowest() ? "lowest wild" : "") << " wild group "
                     << wild.count;
  return agree;
}

std::array<wilds, 3> rules() {
  std::array<wilds, 3> r{};
  r[0].loweston();
  r[2].loweston();
  for (std::int16_t s = 1; s <= 4; ++s) r[2].add(9, s, 1);  // nines wild: analysed in full
  return r;
}

// Random hands of five and six cards, each rule with a memory of its own
// that fills as it goes, and the game's analysis, whose memory lasts the
// run: the same answers as a full analysis.
TEST(RankPatterns, AgreeWithTheAnalysisOnRandomHands) {
  std::mt19937 gen(29);
  for (const wilds& wild : rules()) {
    rankpatterns remembered(wild);
    for (int i = 0; i < 200'000; ++i) {
      std::array<std::uint8_t, 52> deck{};
      for (std::uint8_t c = 0; c < 52; ++c) deck[c] = c;
      const int n = 5 + i % 2;
      for (int p = 0; p < n; ++p) std::swap(deck[p], deck[p + gen() % (52 - p)]);
      if (!agrees(remembered, handof(deck.data(), n), wild)) return;
    }
  }
}

// Every hand of five and of six cards under the game's rule, through the
// odds' table and the game's analysis.
TEST(Exhaustive, RankPatternsAgreeWithTheAnalysisOnEveryHand) {
  const wilds wild = rules()[0];
  rankpatterns remembered(wild);
  std::array<std::uint8_t, 6> c{};
  for (c[0] = 0; c[0] < 52; ++c[0])
    for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
      for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
        for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
          for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
            if (!agrees(remembered, handof(c.data(), 5), wild)) return;
            for (c[5] = c[4] + 1; c[5] < 52; ++c[5])
              if (!agrees(remembered, handof(c.data(), 6), wild)) return;
          }
}

}  // namespace
}  // namespace guts
