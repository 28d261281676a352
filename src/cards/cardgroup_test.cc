/*
 * Checks how a group of cards grows, shifts, shrinks and turns over, mostly by comparing the
 * values at its counted positions with a list. Since removing and clearing leave old cards in the
 * places above the count, some tests read those places directly to show that they are kept but no
 * longer take part.
 */
#include "cards/cardgroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace guts {
namespace {

// The values at positions 1 to count.
std::vector<int> values(const cardgroup& g) {
  std::vector<int> v;
  for (int p = 1; p <= g.count; ++p) v.push_back(g.cards[p].value);
  return v;
}

// Every card gets suit 1 and lies face up, which the tests of faceup start from. More than fifteen
// values would be cut off without a sign.
cardgroup of(std::initializer_list<int> vs) {
  cardgroup g;
  for (int v : vs) g.add(static_cast<std::int16_t>(v), 1, 1);
  return g;
}

TEST(CardGroup, AddStopsAtFifteen) {
  cardgroup g;
  for (int v = 1; v <= 16; ++v) g.add(static_cast<std::int16_t>(v), 2, 0);
  EXPECT_EQ(g.count, 15);
  EXPECT_EQ(g.cards[15].value, 15);
  EXPECT_EQ(g.cards[0].value, 0);  // index 0 is never a position
}

TEST(CardGroup, InsertShiftsOrAppends) {
  struct cse {
    std::initializer_list<int> start;
    std::int16_t at;
    std::vector<int> expected;
  };
  const cse cases[] = {
      {{5, 6, 7}, 1, {9, 5, 6, 7}},
      {{5, 6, 7}, 3, {5, 6, 9, 7}},
      {{5, 6, 7}, 4, {5, 6, 7, 9}},
      {{5, 6, 7}, 9, {5, 6, 7, 9}},  // past the end appends, not at 9
      {{}, 1, {9}},
      {{5, 6, 7}, 0, {5, 6, 7}},  // no position 0
  };
  for (const auto& c : cases) {
    cardgroup g = of(c.start);
    // The position is the last argument, after value, suit and faceup. At 3 in 5, 6, 7 the 7 moves
    // to place 4 and the 9 takes place 3.
    g.insert(9, 3, 1, c.at);
    EXPECT_EQ(values(g), c.expected) << "at " << c.at;
  }
}

TEST(CardGroup, InsertKeepsAllThreeFields) {
  cardgroup g = of({5, 6});
  // Turned down so that the card can be told apart after its move to place 2: a shift that copied
  // the value alone would leave faceup at 1 there.
  g.cards[1].faceup = 0;
  g.insert(9, 4, 1, 1);
  EXPECT_EQ(g.cards[1].suit, 4);
  EXPECT_EQ(g.cards[2].faceup, 0);
  EXPECT_EQ(g.cards[2].value, 5);
}

TEST(CardGroup, InsertIntoAFullGroupChangesNothing) {
  cardgroup g;
  for (int v = 1; v <= 15; ++v) g.add(static_cast<std::int16_t>(v), 1, 1);
  const cardgroup before = g;
  // Position 3 would need a shift into place 16, beyond the array; position 16 lies past the count
  // and goes through add, which refuses by itself.
  g.insert(99, 1, 1, 3);
  g.insert(99, 1, 1, 16);
  EXPECT_EQ(values(g), values(before));
  EXPECT_EQ(g.cards[15].value, 15);
}

TEST(CardGroup, RemoveClosesTheGapAndIgnoresPlacesOutside) {
  cardgroup g = of({5, 6, 7});
  g.remove(1);
  EXPECT_EQ(values(g), (std::vector<int>{6, 7}));

  g = of({5, 6, 7});
  // Taking out the last card shifts nothing; only the count drops.
  g.remove(3);
  EXPECT_EQ(values(g), (std::vector<int>{5, 6}));

  g = of({5, 6, 7});
  g.remove(4);
  g.remove(0);
  EXPECT_EQ(values(g), (std::vector<int>{5, 6, 7}));
}

TEST(CardGroup, ClearKeepsThePlaces) {
  cardgroup g = of({5, 6});
  g.clear();
  EXPECT_EQ(g.count, 0);
  EXPECT_EQ(g.cards[2].value, 6);
}

TEST(CardGroup, IsMemberMatchesValueAndSuitOnly) {
  cardgroup g;
  g.add(7, 3, 0);
  EXPECT_EQ(g.ismember({7, 3, 1}), 1);
  g.clear();
  g.add(7, 3, 1);
  EXPECT_EQ(g.ismember({7, 3, 0}), 1);
  g.clear();
  g.add(7, 4, 1);
  EXPECT_EQ(g.ismember({7, 3, 1}), 0);
  g.remove(1);
  EXPECT_EQ(g.ismember({7, 4, 1}), 0);  // the stale place does not count
}

TEST(CardGroup, TurnUpAndDownReachOnlyTheCards) {
  cardgroup g = of({5, 6, 7});
  // Leaves the 7 face up in place 3 with the count at 2, so turning down must stop before it.
  g.remove(3);
  g.turndown();
  EXPECT_EQ(g.cards[1].faceup, 0);
  EXPECT_EQ(g.cards[2].faceup, 0);
  EXPECT_EQ(g.cards[3].faceup, 1);
  g.turnup();
  EXPECT_EQ(g.cards[1].faceup, 1);
}

}  // namespace
}  // namespace guts
