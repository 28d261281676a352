#include "platform/pause.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <vector>

namespace guts {
namespace {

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
std::vector<std::int16_t> slept;
std::vector<int> syncsseen;

void record(std::int16_t seconds) {
  slept.push_back(seconds);
  syncsseen.push_back(buffer->syncs);
}

TEST(Pause, FlushesBeforeEverySleep) {
  syncing b;
  buffer = &b;
  std::streambuf* old = std::cout.rdbuf(&b);
  sleeper oldsleeper = setsleeper(record);
  std::cout << "table";
  pause(2);
  pause(1);
  setsleeper(oldsleeper);
  std::cout.rdbuf(old);
  EXPECT_EQ(slept, (std::vector<std::int16_t>{2, 1}));
  EXPECT_EQ(syncsseen, (std::vector<int>{1, 2}));
  EXPECT_EQ(b.str(), "table");
}

TEST(Pause, NullRestoresTheRealSleep) {
  setsleeper(record);
  EXPECT_EQ(setsleeper(nullptr), record);
  EXPECT_EQ(setsleeper(nullptr), sleepseconds);
}

}  // namespace
}  // namespace guts
