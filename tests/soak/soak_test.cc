// Long games played through to the end with seeded random answers, every
// round checked against the invariants. One starts as the program does; the
// other starts with balances and the pot at the ends of their ranges, so
// that both run into their bounds and the game goes on past them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "app/start.h"
#include "round/round.h"
#include "state/game.h"
#include "support/freshgame.h"
#include "support/watchedgame.h"

namespace guts {
namespace {

constexpr std::int64_t soakrounds = 100000;

// Stays in about half the time; never declines another hand, so the game
// runs until the watcher ends it. Blanks and line ends fall between answers.
std::string answers(std::int64_t rounds, std::uint32_t seed) {
  std::mt19937 random(seed);
  constexpr std::string_view cardanswers = "yYyYnNx?";
  constexpr std::string_view handanswers = "yYx";
  constexpr std::array<std::string_view, 4> gaps = {"", " ", "\n", "\t\n "};
  const auto pick = [&](auto choices) { return choices[random() % choices.size()]; };
  std::string input = "Soak\n";
  for (std::int64_t r = 0; r < rounds; ++r) {
    input += pick(cardanswers);
    input += pick(gaps);
    input += pick(handanswers);
    input += '\n';
  }
  return input;
}

// The game being watched, and the first faults found in it.
struct soakgame : testing::watchedgame {
  using watchedgame::watchedgame;
  testing::faults found;
};

soakgame* game = nullptr;

bool watch() {
  testing::faults f = game->afterround();
  if (!f.empty()) game->found = std::move(f);
  return game->found.empty() && game->check.rounds < soakrounds;
}

std::string lines(const testing::faults& found) {
  std::string s;
  for (const auto& f : found) s += f + "\n";
  return s;
}

class Soak : public testing::freshgame {
 protected:
  // Plays soakrounds rounds and checks each; returns what was counted.
  static testing::invariants play(std::uint32_t seed) {
    setroundwatcher(watch);
    soakgame g(answers(soakrounds, seed));
    game = &g;
    start(testing::firstsecond);
    game = nullptr;
    EXPECT_EQ(g.check.rounds, soakrounds) << lines(g.found);
    EXPECT_TRUE(g.found.empty()) << lines(g.found);
    return g.check;
  }
};

TEST_F(Soak, AHundredThousandRoundsFromTheStart) {
  play(20261222);
}

TEST_F(Soak, AHundredThousandRoundsFromTheEndsOfTheRanges) {
  using money = std::numeric_limits<std::int32_t>;
  player[1].money = money::max() - 2;
  player[2].money = money::min() + 3;
  player[3].money = money::max();
  player[4].money = money::min();
  player[5].money = 0;
  pot = std::numeric_limits<std::uint32_t>::max() - 7;
  const testing::invariants check = play(6);
  EXPECT_GT(check.moneysaturated, 0);
  EXPECT_GT(check.potsaturated, 0);
}

}  // namespace
}  // namespace guts
