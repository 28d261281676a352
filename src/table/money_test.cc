/*
 * Checks the wording of amounts with tables of cases: a number goes in and the exact text must
 * come out, commas, sign and dollar included. The first test runs the same amounts through both
 * wordings, and the second takes the digit groups alone, with neither sign nor dollar.
 */
#include "table/money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace guts {
namespace {

// Every amount in words, plain and signed; the groups at each of their
// edges, and the ends of the game's ranges: an int32_t seat, the pot's
// uint32_t and an int64_t settlement.
TEST(Money, TheSignBeforeTheDollarAndTheDigitsInThrees) {
  struct written {
    std::int64_t amount;
    const char* plain;
    // Differs from plain only for an amount above zero, which gains a plus.
    const char* withsign;
  };
  // 999 and 1000 stand on either side of the first comma. The lowest int64_t cannot be negated
  // within its type, so its row needs the digits taken from an unsigned size.
  const written cases[] = {
      {0, "$0", "$0"},
      {5, "$5", "+$5"},
      {-5, "-$5", "-$5"},
      {999, "$999", "+$999"},
      {1000, "$1,000", "+$1,000"},
      {-1000, "-$1,000", "-$1,000"},
      {4995, "$4,995", "+$4,995"},
      {-4855, "-$4,855", "-$4,855"},
      {99999, "$99,999", "+$99,999"},
      {100000, "$100,000", "+$100,000"},
      {-123456, "-$123,456", "-$123,456"},
      {1000000, "$1,000,000", "+$1,000,000"},
      {-140405055, "-$140,405,055", "-$140,405,055"},
      {std::numeric_limits<std::int32_t>::min(), "-$2,147,483,648", "-$2,147,483,648"},
      {std::numeric_limits<std::int32_t>::max(), "$2,147,483,647", "+$2,147,483,647"},
      {std::numeric_limits<std::uint32_t>::max(), "$4,294,967,295", "+$4,294,967,295"},
      {-4294967295, "-$4,294,967,295", "-$4,294,967,295"},
      {std::numeric_limits<std::int64_t>::max(), "$9,223,372,036,854,775,807",
       "+$9,223,372,036,854,775,807"},
      {std::numeric_limits<std::int64_t>::min(), "-$9,223,372,036,854,775,808",
       "-$9,223,372,036,854,775,808"},
  };
  for (const written& c : cases) {
    EXPECT_EQ(dollars(c.amount), c.plain) << c.amount;
    EXPECT_EQ(signeddollars(c.amount), c.withsign) << c.amount;
  }
}

TEST(Money, CountsInGroupsOfThree) {
  struct counted {
    std::uint64_t count;
    const char* text;
  };
  // 12345 takes its comma where three digits remain, after the 2. The largest uint64_t lies beyond
  // int64_t, so dollars could not word it.
  const counted cases[] = {
      {0, "0"},
      {12, "12"},
      {123, "123"},
      {1234, "1,234"},
      {12345, "12,345"},
      {1234567, "1,234,567"},
      {std::numeric_limits<std::uint64_t>::max(), "18,446,744,073,709,551,615"},
  };
  for (const counted& c : cases) EXPECT_EQ(grouped(c.count), c.text) << c.count;
}

}  // namespace
}  // namespace guts
