#include "cards/deck.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "cards/random.h"

namespace guts {
namespace {

// Numbers the test feeds to the dealer in place of the generator.
std::vector<std::int16_t> script;
std::size_t next = 0;
std::int16_t scripted() {
  return script.at(next++);
}

class Deck : public ::testing::Test {
 protected:
  void SetUp() override { newdeck(); }
  void TearDown() override {
    setrandomhook(nullptr);
    newdeck();
  }
  void feed(std::vector<std::int16_t> numbers) {
    script = std::move(numbers);
    next = 0;
    setrandomhook(scripted);
  }
};

TEST_F(Deck, FormulasTurnTwoNumbersIntoACard) {
  struct deal {
    std::int16_t first, second, value, suit;
  };
  constexpr deal deals[] = {
      {0, 0, 2, 1},        {100, 202, 2, 3},      {1212, 303, 14, 4},
      {32767, 101, 14, 2}, {32767, 32767, 14, 1},
  };
  for (const auto& d : deals) {
    newdeck();
    feed({d.first, d.second});
    std::int16_t w = 0, x = 0;
    randcard(w, x);
    EXPECT_EQ(w, d.value) << d.first << "," << d.second;
    EXPECT_EQ(x, d.suit) << d.first << "," << d.second;
    EXPECT_EQ(deck[w][x], 1);
    EXPECT_EQ(next, 2u);  // two numbers per attempt
  }
}

TEST_F(Deck, ADealtCardIsDrawnAgainValueFirst) {
  feed({0, 0, 0, 0, 100, 202});
  std::int16_t w = 0, x = 0;
  randcard(w, x);
  randcard(w, x);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(next, 6u);
}

TEST_F(Deck, FiftyTwoDealsAreTheWholeDeckThenNothing) {
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 52; ++i) {
    std::int16_t w = 0, x = 0;
    randcard(w, x);
    ASSERT_GE(w, 2);
    ASSERT_LE(w, 14);
    ASSERT_GE(x, 1);
    ASSERT_LE(x, 4);
    seen.insert({w, x});
  }
  EXPECT_EQ(seen.size(), 52u);
  // An empty deck deals no card and draws no number.
  const auto state = gamerandom.state;
  std::int16_t w = 9, x = 9;
  randcard(w, x);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(gamerandom.state, state);
}

// The game's own numbers, but no more than a bound of them: a card the
// formulas could never reach fails the test instead of hanging it.
std::size_t drawn = 0;
std::int16_t bounded() {
  if (++drawn > 100'000) throw std::runtime_error("the card is never drawn");
  return gamerandom.next();
}

// Whichever card is the last in the deck, and wherever the sequence stands,
// it is dealt; then the deck is empty.
TEST_F(Deck, TheLastCardOfEveryValueAndSuitIsDealt) {
  setrandomhook(bounded);
  for (std::int16_t v = 2; v <= 14; ++v) {
    for (std::int16_t s = 1; s <= 4; ++s) {
      for (std::uint32_t start : {1u, 0u, 12345u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        for (auto& value : deck) value.fill(1);
        deck[v][s] = 0;
        gamerandom.state = start;
        drawn = 0;
        std::int16_t w = 0, x = 0;
        ASSERT_NO_THROW(randcard(w, x)) << v << "," << s << " from " << start;
        EXPECT_EQ(w, v);
        EXPECT_EQ(x, s);
        randcard(w, x);
        EXPECT_EQ(w, 0) << "the deck is empty";
      }
    }
  }
}

// The last two cards of a value, one after the other.
TEST_F(Deck, TheLastTwoCardsOfAValueAreBothDealt) {
  setrandomhook(bounded);
  for (std::int16_t v = 2; v <= 14; ++v) {
    for (auto& value : deck) value.fill(1);
    deck[v][1] = deck[v][4] = 0;
    drawn = 0;
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 2; ++i) {
      std::int16_t w = 0, x = 0;
      ASSERT_NO_THROW(randcard(w, x)) << v;
      seen.insert({w, x});
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{v, 1}, {v, 4}}));
  }
}

}  // namespace
}  // namespace guts
