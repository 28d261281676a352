// The odds against rounds played out by the game's own rules, and the odds
// of the game as the user sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string_view>
#include <vector>

#include "cards/random.h"
#include "evaluation/odds.h"
#include "evaluation/showdown.h"
#include "round/computer.h"
#include "round/round.h"
#include "state/game.h"
#include "support/freshstate.h"
#include "support/testhand.h"

namespace guts {
namespace {

using testing::handof;

std::mt19937 played;  // the reference's numbers, in place of the game's
std::int16_t playednumber() {
  return static_cast<std::int16_t>(played() % 32768);
}

class PlayedOdds : public ::testing::Test {
 protected:
  void SetUp() override { testing::freshstate(); }
  void TearDown() override {
    setrandomhook(nullptr);
    testing::freshstate();
  }
};

sight sightof(std::string_view cards, std::array<bool, 4> stayed) {
  sight seen;
  seen.cards = handof(cards);
  seen.wild.loweston();
  seen.pot = 25;
  for (std::int16_t s = 2; s <= players; ++s) seen.stayed[s] = stayed[s - 2];
  return seen;
}

// How often the user wins rounds played out on the game's state by the
// round's own decisions and ranking, the rest of the deck dealt at random;
// only rounds whose computer seats choose as seen count.
double playedout(const sight& seen, int rounds) {
  played.seed(29);
  setrandomhook(playednumber);
  wild = seen.wild;
  std::vector<card> rest;
  for (std::int16_t v = 2; v <= 14; ++v) {
    for (std::int16_t s = 1; s <= 4; ++s) {
      if (seen.cards.ismember(card{v, s, 0}) == 0) rest.push_back(card{v, s, 0});
    }
  }
  int counted = 0, wins = 0;
  while (counted < rounds) {
    std::shuffle(rest.begin(), rest.end(), played);
    auto next = rest.begin();
    const auto deal = [&next](std::int16_t seat) {
      player[seat].add(next->value, next->suit, 0), ++next;
    };
    bool agrees = true;
    for (std::int16_t s = 1; s <= players; ++s) {
      player[s].clear();
      player[s].playing = 1;
    }
    for (std::int16_t c = 1; c <= seen.cards.count; ++c)
      player[1].add(seen.cards.cards[c].value, seen.cards.cards[c].suit, 1);
    for (std::int16_t s = 2; s <= players && agrees; ++s) {
      for (int c = 0; c < 5; ++c) deal(s);
      player[s].arrange();
      const bool folds = computerfolds(s);
      agrees = folds != seen.stayed[s];
      if (folds)
        player[s].playing = 0;
      else
        deal(s);
    }
    if (!agrees) continue;
    deal(1);
    if (seatsin() == 1) {
      for (std::int16_t s = 2; s <= players; ++s) {
        if (!computercomesback(s)) continue;
        player[s].playing = 1;
        deal(s);
      }
    }
    arrangehands();
    ++counted;
    wins += winner() == 1;
  }
  setrandomhook(nullptr);
  return static_cast<double>(wins) / counted;
}

// Against 20,000 rounds played out: within four standard errors of the
// difference, some 2.4 points at even odds, where a rule left out moves the
// answer by ten points or more. A lone user who meets the comebacks, a table of every choice,
// and one where everybody stayed in.
TEST_F(PlayedOdds, AgreesWithRoundsPlayedOut) {
  const sight sights[] = {
      sightof("9h 7d 5c 4s 3h", {false, false, false, false}),
      sightof("Kc Qc Qh 9d 6s", {true, false, true, false}),
      sightof("Ah Ad 9c 7s 4h", {true, true, true, true}),
  };
  for (const sight& seen : sights) {
    const int rounds = 20'000;
    const double reference = playedout(seen, rounds);
    const odds o = estimate(seen);
    const double margin =
        4 * std::sqrt(reference * (1 - reference) * (1.0 / rounds + 1.0 / oddssamples));
    EXPECT_NEAR(o.chance, reference, margin) << seen.cards.cards[1].value;
  }
}

// Two games that differ only in what the user cannot see: the other seats'
// cards and the random sequence, which the odds leave where it was.
TEST_F(PlayedOdds, SeesNothingHidden) {
  const auto game = [](std::string_view hidden, std::uint32_t state) {
    testing::freshstate();
    wild.loweston();
    pot = 40;
    player[1] = handof("Jh Jd 8c 6s 2h");
    const std::array<std::string_view, 4> seats = {hidden.substr(0, 14), hidden.substr(15, 14),
                                                   hidden.substr(30, 14), hidden.substr(45)};
    for (std::int16_t s = 2; s <= players; ++s) player[s] = handof(seats[s - 2]);
    player[3].playing = 0;
    player[5].playing = 0;
    gamerandom.state = state;
    const odds o = estimate(seen());
    EXPECT_EQ(gamerandom.state, state) << "the game's sequence moved";
    return o;
  };
  const odds a = game("Ah Kd Qc 9s 7h Ac Kh Qd 9h 7d As Ks Qs 9c 7c Ad Kc Qh 9d 7s", 1);
  const odds b = game("3h 4d 5c 7s 9h 3c 4h 5d 7h 9d 3s 4s 5s 7c 9c 3d 4c 5h Td Ts", 12345);
  EXPECT_EQ(a.chance, b.chance);
  EXPECT_EQ(a.worth, b.worth);
  EXPECT_EQ(b.worth, std::llround((2 * b.chance - 1) * 40));
}

}  // namespace
}  // namespace guts
