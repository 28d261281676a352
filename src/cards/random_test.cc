/*
 * Tests the generator on local sources, and the hook on the shared gamerandom.
 */
#include "cards/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace guts {
namespace {

TEST(Random, FirstValuesOfTheStandardsGenerator) {
  randomsource r;
  std::vector<int> got;
  got.reserve(5);
  for (int i = 0; i < 5; ++i) got.push_back(r.next());
  // From state 1 the first step gives 1103527590, whose upper 16 bits are 16838.
  EXPECT_EQ(got, (std::vector<int>{16838, 5758, 10113, 17515, 31051}));
}

TEST(Random, StaysInRange) {
  randomsource r;
  for (int i = 0; i < 100000; ++i) {
    const auto v = r.next();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
}

std::int16_t seven() {
  return 7;
}

TEST(Random, HookAnswersInPlaceOfTheGenerator) {
  const randomsource before = gamerandom;
  setrandomhook(seven);
  EXPECT_EQ(randomnumber(), 7);
  EXPECT_EQ(gamerandom.state, before.state);  // the generator is not advanced
  EXPECT_EQ(setrandomhook(nullptr), seven);
  // The copy predicts the next draw without advancing gamerandom, so a match shows the generator
  // answers again.
  randomsource copy = gamerandom;
  EXPECT_EQ(randomnumber(), copy.next());
}

}  // namespace
}  // namespace guts
