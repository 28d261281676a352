#include "app/start.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "cards/random.h"
#include "state/game.h"
#include "state/kept.h"
#include "support/bytes.h"
#include "support/capture.h"
#include "support/freshgame.h"
#include "support/freshstate.h"
#include "table/display.h"
#include "terminal/anscolor.h"

namespace guts {
namespace {

using testing::capture;

constexpr std::string_view screen = "\x1b[0;37m\x1b[2J\x1b[H";  // lightgray, then clearscr
constexpr std::string_view prompt = "Please enter your first name: ";

std::time_t clockvalue = 0;
std::time_t fixedclock() {
  return clockvalue;
}

class Start : public testing::freshgame {
 protected:
  // Runs the program at that clock value with that input.
  static std::string run(std::time_t at, std::string input, int* status = nullptr) {
    clockvalue = at;
    capture io(std::move(input));
    const int s = start(fixedclock);
    if (status) *status = s;
    return io.take();
  }
};

TEST_F(Start, DiscardsTheTimeModFiveThousandAndThree) {
  struct discard {
    std::time_t timer;
    std::int16_t count;
  };
  constexpr discard discards_[] = {
      {0, 0},
      {5002, 5002},
      {5003, 0},
      {1797940800, 2684},  // 2026-12-22 12:00:00 UTC
      {2147483647, 2147483647 % 5003},
      // Past 2038 the count runs on instead of a 32-bit count going negative.
      {2147483648, 2147483648 % 5003},
      {4102444800, 4102444800 % 5003},  // 2100-01-01
      {-1, 5002},
  };
  for (const auto& d : discards_) EXPECT_EQ(discards(d.timer), d.count) << d.timer;
}

TEST_F(Start, TheClockPicksWhereTheSequenceStarts) {
  // The input ends at the name prompt, so nothing is dealt after the discard.
  for (std::time_t at : {std::time_t{0}, std::time_t{5003 * 359'000 + 7}, std::time_t{4999}}) {
    gamerandom = randomsource{};
    run(at, "");
    randomsource expected;
    for (std::int16_t i = 0; i < discards(at); ++i) expected.next();
    EXPECT_EQ(gamerandom.state, expected.state) << at;
  }
}

TEST_F(Start, ClearsTheScreenAsksTheNameAndSeatsEveryone) {
  int status = -1;
  const std::string out = run(0, "Ann\nn\nn\n", &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(out.starts_with(std::string(screen) + std::string(prompt) + clearscr));
  const char* names[] = {"Ann", "Sam", "Fred", "Joe", "Englebert"};
  for (std::int16_t s = 1; s <= players; ++s) EXPECT_STREQ(player[s].name.data(), names[s - 1]);
  EXPECT_EQ(wild.low, 1);
  EXPECT_EQ(wild.count, 0);
}

TEST_F(Start, EndOfInputAtTheNamePromptEndsWithoutARound) {
  for (const char* input : {"", "  \n\t\n"}) {
    int status = -1;
    const std::string out = run(0, input, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, std::string(screen) + std::string(prompt)) << '"' << input << '"';
    EXPECT_STREQ(player[1].name.data(), "");
    EXPECT_EQ(player[1].money, 5000);
  }
}

TEST_F(Start, ANameEndedByTheEndOfInputIsSeatedAndTheFirstTableShown) {
  int status = -1;
  const std::string out = run(0, "Ann", &status);
  EXPECT_EQ(status, 0);
  EXPECT_STREQ(player[1].name.data(), "Ann");
  EXPECT_EQ(player[1].money, 4995);
  EXPECT_TRUE(out.ends_with(" Another card (y,N)? ")) << testing::visible(out);
}

TEST_F(Start, TheRestOfTheNameLineAnswersTheFirstPrompts) {
  // L folds, e asks for another hand, e folds again, n ends.
  const std::string out = run(0, "Ann Lee\nn\n");
  EXPECT_STREQ(player[1].name.data(), "Ann");
  EXPECT_EQ(testing::occurrences(out, "Another hand? (Y,N): "), 2u);
  EXPECT_EQ(player[1].playing, 0);
}

TEST_F(Start, ALongNameKeepsNineteenCharactersAndLeavesNoneBehind) {
  run(0, "abcdefghijklmnopqrstuvwxy\ny\nn\n");
  EXPECT_STREQ(player[1].name.data(), "abcdefghijklmnopqrs");
  EXPECT_EQ(player[1].playing, 1);  // the y after the word kept the user in
}

// The game as the page keeps it at the end of the third round.
kept third;
bool keepthird() {
  if (roundnumber() == 3) third = keptnow(3, 17, glyphset::unicode, false);
  return true;
}

TEST_F(Start, AGameKeptAfterThreeRoundsPlaysItsFourthAsIfLeftAlone) {
  setroundwatcher(keepthird);
  const std::string straight = run(17, "Ann\ny\ny\nn\nY\ny\ny\ny\nn\n");
  const std::int32_t money = player[1].money;
  setroundwatcher(nullptr);
  testing::freshstate();
  settings again;
  again.resumed = third;
  capture io("y\nn\n");
  start(fixedclock, again);
  const std::string resumed = io.take();
  ASSERT_TRUE(resumed.starts_with(screen));
  std::size_t fourth = 0;
  for (int round = 1; round <= 3; ++round)
    fourth = straight.find(handquestion, fourth) + handquestion.size() + 1;
  EXPECT_EQ(testing::visible(resumed.substr(screen.size())),
            testing::visible(straight.substr(fourth)));
  EXPECT_EQ(player[1].money, money);
  EXPECT_STREQ(player[1].name.data(), "Ann");
  EXPECT_STREQ(player[5].name.data(), "Englebert");
  EXPECT_EQ(roundnumber(), 4);
}

// A game asked to be fast pauses a quarter of each length; one asked for
// nothing, after it, the whole of each.
TEST_F(Start, AFastGameIsHurriedAndAPlainOneIsNot) {
  settings fast;
  fast.fast = true;
  capture io("Ann\nn\nn\n");
  start(fixedclock, fast);
  const std::string hurried = io.take();
  for (const std::string_view mark : {"{pause 250 ms}", "{pause 500 ms}", "{pause 750 ms}"})
    EXPECT_NE(hurried.find(mark), std::string::npos) << mark;
  EXPECT_EQ(hurried.find("{pause 1}"), std::string::npos);
  testing::freshstate();
  const std::string after = run(17, "Ann\nn\nn\n");
  EXPECT_NE(after.find("{pause 1}"), std::string::npos);
  EXPECT_EQ(after.find(" ms}"), std::string::npos);
}

}  // namespace
}  // namespace guts
