/*
 * Builds hands card by card and checks how arrange orders them and what draw writes to a captured
 * screen.
 */
#include "cards/hand.h"

#include <gtest/gtest.h>

#include <string>

#include "support/capture.h"

namespace guts {
namespace {

TEST(Hand, ArrangeIsHighestFirstAndStable) {
  hand h;
  h.add(5, 1, 1);
  h.add(9, 3, 1);
  h.add(5, 4, 0);
  h.add(9, 2, 1);
  h.add(1, 2, 1);
  h.add(14, 3, 1);
  h.arrange();
  // The nines keep suits 3, 2 and the fives 1, 4, as they were added; a sort that also looked at
  // suits, in either direction, would swap one of the pairs.
  const card expected[] = {{14, 3, 1}, {9, 3, 1}, {9, 2, 1}, {5, 1, 1}, {5, 4, 0}, {1, 2, 1}};
  ASSERT_EQ(h.count, 6);
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(h.cards[p].value, expected[p - 1].value) << p;
    EXPECT_EQ(h.cards[p].suit, expected[p - 1].suit) << p;
    EXPECT_EQ(h.cards[p].faceup, expected[p - 1].faceup) << p;
  }
}

TEST(Hand, ArrangeLeavesShortHandsAlone) {
  hand h;
  h.arrange();
  EXPECT_EQ(h.count, 0);
  h.add(3, 2, 1);
  h.arrange();
  EXPECT_EQ(h.cards[1].value, 3);
}

TEST(Hand, DrawWritesTheCardsBackToBack) {
  hand h;
  testing::capture screen;
  h.draw();
  EXPECT_EQ(screen.take(), "");
  h.add(13, 0, 1);
  h.add(10, 0, 1);
  h.draw();
  EXPECT_EQ(screen.take(), "K  10 ");
}

}  // namespace
}  // namespace guts
