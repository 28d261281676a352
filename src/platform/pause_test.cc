#include "platform/pause.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <vector>

namespace guts {
namespace {

using std::chrono::seconds;

// Counts the flushes that reach the stream buffer.
class syncing : public std::stringbuf {
 public:
  int syncs = 0;

 protected:
  int sync() override {
    ++syncs;
    return 0;
  }
};

syncing* buffer = nullptr;
std::vector<milliseconds> slept;
std::vector<int> syncsseen;

void record(milliseconds length) {
  slept.push_back(length);
  syncsseen.push_back(buffer->syncs);
}

// The output and the sleeper of every test, put back at its end.
class Pause : public ::testing::Test {
 protected:
  void SetUp() override {
    buffer = &b;
    slept.clear();
    syncsseen.clear();
    old = std::cout.rdbuf(&b);
    oldsleeper = setsleeper(record);
  }
  void TearDown() override {
    hurry(false);
    setsleeper(oldsleeper);
    std::cout.rdbuf(old);
  }
  syncing b;
  std::streambuf* old = nullptr;
  sleeper oldsleeper = nullptr;
};

TEST_F(Pause, FlushesBeforeEverySleep) {
  std::cout << "table";
  pause(seconds{2});
  pause(seconds{1});
  EXPECT_EQ(slept, (std::vector<milliseconds>{seconds{2}, seconds{1}}));
  EXPECT_EQ(syncsseen, (std::vector<int>{1, 2}));
  EXPECT_EQ(b.str(), "table");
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
  setsleeper(record);
  EXPECT_EQ(setsleeper(nullptr), record);
  EXPECT_EQ(setsleeper(nullptr), sleepfor);
}

}  // namespace
}  // namespace guts
