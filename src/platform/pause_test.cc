/*
 * Runs pause() against a sink that appends to a string and a sleeper that only records, so no test
 * really waits. Along with each length the sleeper stores a snapshot of the screen, which shows
 * whether the flush came before the sleep.
 */
#include "platform/pause.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "terminal/output.h"

namespace guts {
namespace {

using std::chrono::seconds;

std::string screen;  // what reached the output's sink
std::vector<milliseconds> slept;
std::vector<std::string> seen;  // what the screen held at each sleep

bool show(std::string_view bytes) {
  screen += bytes;
  return true;
}

void record(milliseconds length) {
  slept.push_back(length);
  seen.push_back(screen);
}

// The output and the sleeper of every test, put back at its end.
class Pause : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.clear();
    slept.clear();
    seen.clear();
    old = gameout.use({show});
    oldsleeper = setsleeper(record);
  }
  void TearDown() override {
    // The hurry flag outlives a test, so it is cleared here for the next one.
    hurry(false);
    setsleeper(oldsleeper);
    gameout.use(old);
  }
  output::sink old;
  sleeper oldsleeper = nullptr;
};

TEST_F(Pause, FlushesBeforeEverySleep) {
  gameout << "table";
  pause(seconds{2});
  gameout << " and more";
  pause(seconds{1});
  EXPECT_EQ(slept, (std::vector<milliseconds>{seconds{2}, seconds{1}}));
  EXPECT_EQ(seen, (std::vector<std::string>{"table", "table and more"}));
}

TEST_F(Pause, AHurriedGamePausesAQuarterOfEachLength) {
  hurry(true);
  for (int s : {1, 2, 3}) pause(seconds{s});
  hurry(false);
  pause(seconds{3});
  EXPECT_EQ(slept, (std::vector<milliseconds>{milliseconds{250}, milliseconds{500},
                                              milliseconds{750}, seconds{3}}));
}

TEST_F(Pause, NullRestoresTheRealSleep) {
  // SetUp has already put record in place. The first null call hands it back, and the second
  // returns sleepfor, which proves that null was stored as the real sleep.
  setsleeper(record);
  EXPECT_EQ(setsleeper(nullptr), record);
  EXPECT_EQ(setsleeper(nullptr), sleepfor);
}

}  // namespace
}  // namespace guts
