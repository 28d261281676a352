/*
 * Pins the one accepted text form of the records: decoded text must encode back byte for byte,
 * counted must fold a finished game into the totals, and any deviation must yield no value.
 */
#include "state/records.h"

#include <gtest/gtest.h>

namespace guts {
namespace {

TEST(Records, ThePagesTextRoundTripsAndCountsAGameOnTop) {
  const std::string page = R"({"games":2,"rounds":3,"best":-30,"worst":-35})";
  const std::optional<records> r = decoderecords(page);
  // Stops the test here on an empty optional, which the lines below would dereference.
  ASSERT_TRUE(r);
  EXPECT_EQ(encode(*r), page);
  // Rounds add up, 3 + 7 = 10; 120 beats the best of -30, while the worst stays -35.
  const records more = counted(*r, 7, 120);
  EXPECT_EQ(encode(more), R"({"games":3,"rounds":10,"best":120,"worst":-35})");
  EXPECT_EQ(encode(counted(more, 1, -4000)), R"({"games":4,"rounds":11,"best":120,"worst":-4000})");
  // The first game is both the best and the worst, whatever its sign.
  EXPECT_EQ(encode(counted({}, 4, -15)), R"({"games":1,"rounds":4,"best":-15,"worst":-15})");
}

TEST(Records, AnyOtherTextIsNotRead) {
  // Nearly every entry alters one detail of a readable text, such as a trailing blank, a leading
  // zero, swapped keys or a best below the worst.
  for (const char* text : {
           "",
           R"({"games":2,"rounds":3,"best":-30,"worst":-35} )",
           R"({"games":2,"rounds":3,"best":-30})",
           R"({"games":0,"rounds":0,"best":0,"worst":0})",
           R"({"games":2,"rounds":-1,"best":-30,"worst":-35})",
           R"({"games":2,"rounds":3,"best":-35,"worst":-30})",
           R"({"games":02,"rounds":3,"best":-30,"worst":-35})",
           R"({"games":2,"rounds":3,"best":+30,"worst":-35})",
           R"({"games":9007199254740992,"rounds":3,"best":-30,"worst":-35})",
           R"({"rounds":3,"games":2,"best":-30,"worst":-35})",
       })
    EXPECT_FALSE(decoderecords(text)) << text;
  // The largest count of games read, 2^53 - 1; one more is refused above. Zero rounds and a best
  // equal to the worst are allowed.
  EXPECT_TRUE(decoderecords(R"({"games":9007199254740991,"rounds":0,"best":0,"worst":0})"));
}

}  // namespace
}  // namespace guts
