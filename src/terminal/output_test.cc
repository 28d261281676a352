#include "terminal/output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace guts {
namespace {

// What reached the sink, one string for each write, and the calls around it.
std::vector<std::string> writes;
std::string calls;
bool fails = false;

bool keep(std::string_view bytes) {
  calls += 'w';
  writes.emplace_back(bytes);
  return !fails;
}
void hold() {
  calls += 'h';
}
void release() {
  calls += 'r';
}

class Output : public ::testing::Test {
 protected:
  void SetUp() override {
    writes.clear();
    calls.clear();
    fails = false;
    out.use({keep, hold, release});
  }
  output out;
};

TEST_F(Output, HandsEverythingOnInOneWriteAtEachFlush) {
  out << "Sam" << ' ' << std::string("$") << std::int16_t{-35} << std::int64_t{4855}
      << std::uint32_t{125} << std::numeric_limits<std::int64_t>::min();
  EXPECT_TRUE(writes.empty());
  EXPECT_TRUE(out.pending());
  EXPECT_TRUE(out.flush());
  EXPECT_TRUE(out.flush());  // nothing new: no write
  out << ""
      << "x";
  out.flush();
  EXPECT_EQ(writes, (std::vector<std::string>{"Sam $-354855125-9223372036854775808", "x"}));
  // Held from the first byte that waits until it is written.
  EXPECT_EQ(calls, "hwrhwr");
  EXPECT_FALSE(out.pending());
}

TEST_F(Output, AFailedWriteIsTheLast) {
  out << "a";
  out.flush();
  fails = true;
  out << "b";
  EXPECT_FALSE(out.flush());
  EXPECT_TRUE(out.failed());
  out << "c";
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(writes, (std::vector<std::string>{"a", "b"}));
  // Nothing is left waiting, to hold signals off for ever.
  EXPECT_EQ(calls, "hwrhwrhr");
  out.use({keep});
  EXPECT_FALSE(out.failed());
}

}  // namespace
}  // namespace guts
