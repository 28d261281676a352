/*
 * Checks that clearall empties the deck's flags and a seat's cards but leaves its other fields
 * alone. Deck and seats are globals, hence the clearing around each test.
 */
#include "state/game.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cards/deck.h"

namespace guts {
namespace {

// Every card back in the deck before and after each test.
class Game : public ::testing::Test {
 protected:
  void SetUp() override { clearall(); }
  void TearDown() override { clearall(); }
};

TEST_F(Game, ClearAllEmptiesCardsAndNothingElse) {
  std::strcpy(player[2].name.data(), "Sam");
  player[2].money = 123;
  player[2].playing = 0;
  player[2].analysis = 7;
  player[2].add(5, 1, 1);
  std::int16_t w = 0, x = 0;
  randcard(w, x);
  clearall();
  // Clearing what is already clear must change nothing.
  clearall();
  for (const auto& flags : deck) {
    for (auto f : flags) EXPECT_EQ(f, 0);
  }
  EXPECT_EQ(player[2].count, 0);
  EXPECT_STREQ(player[2].name.data(), "Sam");
  EXPECT_EQ(player[2].money, 123);
  EXPECT_EQ(player[2].playing, 0);
  EXPECT_EQ(player[2].analysis, 7);
  // clearall keeps name and money, so the seat is reset here.
  player[2] = hand{};
}

}  // namespace
}  // namespace guts
