/*
 * Checks that adding a signed 64-bit amount to 32-bit money or to the unsigned pot stops at the
 * nearest bound instead of wrapping round.
 */
#include "round/saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace guts {
namespace {

constexpr std::int32_t moneymin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t moneymax = std::numeric_limits<std::int32_t>::max();
constexpr std::uint32_t potmax = std::numeric_limits<std::uint32_t>::max();

TEST(Saturating, MoneyStopsAtTheSignedBounds) {
  struct sum {
    std::int32_t money;
    std::int64_t amount;
    std::int32_t result;
  };
  // The minimum plus 4294967295 is exactly 2147483647, so that row reaches the bound without being
  // cut; -5 plus the same amount passes it and is.
  constexpr sum sums[] = {
      {5000, -5, 4995},
      {20, -25, -5},
      {moneymin + 3, -5, moneymin},
      {moneymin, -std::int64_t{potmax}, moneymin},
      {moneymax - 1, 5, moneymax},
      {-5, std::int64_t{potmax}, moneymax},
      {moneymin, std::int64_t{potmax}, moneymax},
      {moneymax, -std::int64_t{potmax}, moneymin},
  };
  for (const auto& s : sums) EXPECT_EQ(addmoney(s.money, s.amount), s.result) << s.money;
}

TEST(Saturating, PotStopsAtTheUnsignedBounds) {
  struct sum {
    std::uint32_t pot;
    std::int64_t amount;
    std::uint32_t result;
  };
  // 65535 twice must not be cut at 16 bits, and 3 - 5 gives 0, not 4294967294.
  constexpr sum sums[] = {
      {20, 5, 25},
      {65535, 65535, 131070},
      {potmax - 2, 5, potmax},
      {potmax, std::int64_t{potmax}, potmax},
      {3, -5, 0},
  };
  for (const auto& s : sums) EXPECT_EQ(addpot(s.pot, s.amount), s.result) << s.pot;
}

}  // namespace
}  // namespace guts
