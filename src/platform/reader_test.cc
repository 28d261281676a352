#include "platform/reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace guts {
namespace {

// A source that hands out one chunk a read, then the end, then more: what a
// terminal gives after Ctrl-D when the user types on.
std::vector<std::string> chunks;
std::size_t reads = 0;

std::size_t chunked(char* into, std::size_t room) {
  if (reads >= chunks.size()) return 0;
  const std::string& c = chunks[reads++];
  const std::size_t n = std::min(room, c.size());
  c.copy(into, n);
  return n;
}

TEST(Reader, ReadsOnlyWhenWhatItHoldsIsTakenAndStaysEnded) {
  chunks = {"ab", "c", "", "more"};
  reads = 0;
  reader in(chunked);
  EXPECT_EQ(reads, 0u);  // nothing before the first look
  EXPECT_EQ(in.peek(), 'a');
  EXPECT_EQ(in.get(), 'a');
  EXPECT_EQ(in.get(), 'b');
  EXPECT_EQ(reads, 1u);  // the next chunk only once it is needed
  EXPECT_EQ(in.get(), 'c');
  EXPECT_EQ(in.peek(), reader::end);
  EXPECT_EQ(in.get(), reader::end);
  EXPECT_EQ(in.peek(), reader::end);
  EXPECT_EQ(reads, 3u);  // the end is read once and kept
  // A new source starts afresh.
  in.use(chunked);
  EXPECT_EQ(in.get(), 'm');
}

TEST(Reader, GivesEveryByteValue) {
  chunks = {std::string("\0\xff\x80 ", 4)};
  reads = 0;
  reader in(chunked);
  for (int expected : {0, 255, 128, int{' '}, reader::end}) EXPECT_EQ(in.get(), expected);
}

}  // namespace
}  // namespace guts
