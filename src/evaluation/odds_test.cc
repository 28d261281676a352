#include "evaluation/odds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "support/testhand.h"

namespace guts {
namespace {

using testing::handof;

enum class rule { game, nowilds };

sight sightof(std::string_view cards, rule r, std::array<bool, 4> stayed) {
  sight seen;
  seen.cards = handof(cards);
  seen.pot = 25;
  if (r == rule::game) seen.wild.loweston();
  for (std::int16_t s = 2; s <= players; ++s) seen.stayed[s] = stayed[s - 2];
  return seen;
}

constexpr std::array<bool, 4> allfolded{};
constexpr std::array<bool, 4> allstayed{true, true, true, true};

// Positions whose answer needs no sampling.
struct known {
  std::string_view what;
  std::string_view cards;
  rule r;
  std::array<bool, 4> stayed;
  int percent;
  int worth;
};

TEST(Odds, KnownPositions) {
  const known cases[] = {
      // Five aces: nothing that comes back beats them.
      {"five of a kind, all folded", "As Ah Ad Ac 2h", rule::game, allfolded, 100, 25},
      // No six cards without wild cards beat a royal flush; another one ties.
      {"royal flush, all stayed", "Ah Kh Qh Jh 10h", rule::nowilds, allstayed, 100, 25},
  };
  for (const known& k : cases) {
    const odds o = estimate(sightof(k.cards, k.r, k.stayed), 2000);
    EXPECT_EQ(o.samples, 2000) << k.what;
    EXPECT_EQ(o.percent, k.percent) << k.what;
    EXPECT_EQ(o.worth, k.worth) << k.what;
  }
}

// The same sight and seed, the same answer; the worth follows the chance.
TEST(Odds, RepeatsItselfAndWorthFollowsChance) {
  sight seen = sightof("Kc Qc Qh 9d 6s", rule::game, {true, false, true, false});
  seen.pot = 1000;
  const odds a = estimate(seen);
  const odds b = estimate(seen);
  EXPECT_EQ(a.chance, b.chance);
  EXPECT_EQ(a.samples, oddssamples);
  EXPECT_GT(a.chance, 0.0);
  EXPECT_LT(a.chance, 1.0);
  EXPECT_EQ(a.worth, std::llround((2 * a.chance - 1) * 1000));
}

// The figures of fixed sights and seeds, as the estimate has always given
// them: a change to how it draws or to the rule it applies moves them.
TEST(Odds, FixedSeedsKeepTheirFigures) {
  struct figures {
    std::string_view cards;
    std::array<bool, 4> stayed;
    std::uint64_t seed;
    std::int32_t wins;
  };
  const figures cases[] = {
      {"9h 7d 5c 4s 3h", allfolded, 1, 911},
      {"9h 7d 5c 4s 3h", allfolded, 7, 966},
      {"Kc Qc Qh 9d 6s", {true, false, true, false}, 1, 597},
      {"Kc Qc Qh 9d 6s", {true, false, true, false}, 7, 610},
      {"Ah Ad 9c 7s 4h", allstayed, 1, 318},
      {"Jh Jd 8c 6s 2h", {false, true, false, false}, 3, 861},
  };
  for (const figures& f : cases) {
    const odds o = estimate(sightof(f.cards, rule::game, f.stayed), 2000, f.seed);
    EXPECT_EQ(o.samples, 2000) << f.cards;
    EXPECT_EQ(std::lround(o.chance * o.samples), f.wins) << f.cards << " seed " << f.seed;
  }
}

// The percentage is the chance rounded to a whole one, not cut: over small
// counts of deals, whose chances fall between whole percentages.
TEST(Odds, ThePercentageIsTheChanceRounded) {
  const sight seen = sightof("Kc Qc Qh 9d 6s", rule::game, {true, false, true, false});
  int roundedup = 0;
  for (std::int32_t deals = 3; deals <= 12; ++deals) {
    const odds o = estimate(seen, deals);
    EXPECT_EQ(o.percent, std::lround(100 * o.chance)) << deals << " deals";
    roundedup += 100 * o.chance - std::floor(100 * o.chance) >= 0.5 ? 1 : 0;
  }
  EXPECT_GT(roundedup, 0) << "no chance here rounds up";
}

}  // namespace
}  // namespace guts
