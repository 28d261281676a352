// The bytes of a whole game of one round, held against a reviewed file: any
// drift in order, blanks, colours, cursor moves, pauses or random draws
// shows here. GUTS_UPDATE_GOLDEN=1 rewrites the file, for a new review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/start.h"
#include "support/bytes.h"
#include "support/capture.h"
#include "support/freshgame.h"

namespace guts {
namespace {

// 2026-12-22 12:00:00 UTC: 2684 numbers are thrown away before the deal.
std::time_t pinnedclock() {
  return 1797940800;
}

class Golden : public testing::freshgame {};

TEST_F(Golden, AFirstRoundByteForByte) {
  std::string out;
  {
    // The user stays in, then declines another hand.
    testing::capture io("Ann\ny\nn\n");
    EXPECT_EQ(start(pinnedclock), 0);
    out = testing::visible(io.take());
  }
  const std::string path = std::string(GUTS_GOLDEN_DIR) + "/first_round.out";
  if (std::getenv("GUTS_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << out;
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path;
  std::stringstream expected;
  expected << file.rdbuf();
  EXPECT_EQ(out, expected.str());
}

}  // namespace
}  // namespace guts
