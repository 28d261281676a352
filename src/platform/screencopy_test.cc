/*
 * Checks the screen copy through a real output whose sink writes into a pipe, so that both the
 * bytes sent and the copy kept can be compared. The output buffers, so a test flushes it, directly
 * or through written(), before it looks at the copy.
 */
#include "platform/screencopy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>

#include "terminal/anscolor.h"
#include "terminal/output.h"

namespace guts {
namespace {

// The sink is a plain function and carries no object, so SetUp leaves the current test's copy
// here.
screencopy* copying = nullptr;

bool tocopy(std::string_view bytes) {
  return copying->send(bytes);
}

// A screen copy writing into a pipe, as the sink of an output, and what came
// out of the pipe.
class ScreenCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    // Non-blocking, so that the read loop in written() stops at an empty pipe instead of waiting
    // while the write end is open.
    ASSERT_EQ(pipe2(fds, O_NONBLOCK), 0);
    copy = std::make_unique<screencopy>(fds[1]);
    copying = copy.get();
    out = std::make_unique<output>();
    out->use({tocopy});
  }
  void TearDown() override {
    close(fds[0]);
    close(fds[1]);
  }

  std::string written() {
    out->flush();
    std::string s;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
      s.append(buffer, static_cast<std::size_t>(n));
    return s;
  }

  std::string replayed() {
    // Drains what came before, so that the result holds the replay alone.
    written();
    copy->replay();
    return written();
  }

  int fds[2] = {-1, -1};
  std::unique_ptr<screencopy> copy;
  std::unique_ptr<output> out;
};

TEST_F(ScreenCopy, PassesEveryByteOnUnchanged) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += static_cast<char>(i % 251 + 1);
  *out << text << 42 << 'x';
  EXPECT_EQ(written(), text + "42x");
}

TEST_F(ScreenCopy, NothingToReplayBeforeTheFirstClear) {
  *out << lightgray << "Please enter your first name: ";
  EXPECT_EQ(replayed(), "");
}

TEST_F(ScreenCopy, KeepsWhatFollowsTheLastClearInTheColourThenInForce) {
  // What is still in the buffer is not on the screen yet: checks flush first.
  *out << "old" << lightgray << clearscr << "Please enter your first name: ";
  out->flush();
  EXPECT_EQ(copy->colour(), lightgray);
  EXPECT_EQ(copy->bytes(), std::string(clearscr) + "Please enter your first name: ");
  *out << yellow << "Sam" << clearscr << white << "Folded";
  out->flush();
  // Yellow was in force at the second clear; white came after it and so stays among the bytes.
  EXPECT_EQ(copy->colour(), yellow);
  EXPECT_EQ(copy->bytes(), std::string(clearscr) + white + "Folded");
  EXPECT_EQ(replayed(), "\x1b[?25l\x1b[0m" + std::string(yellow) + clearscr + white + "Folded");
}

TEST_F(ScreenCopy, FindsTheClearAcrossWritesAndNothingThatOnlyLooksLikeIt) {
  *out << "\x1b[2;1H"
       << "\x1b"
       << "2J"
       << "\x1b[2";
  out->flush();
  *out << "4J"
       << "x";
  out->flush();
  // The second piece lacks its '[', and the last one, carried over the flush, becomes ESC [ 2 4 J.
  EXPECT_FALSE(copy->whole());
  for (const char* piece : {"\x1b[", "2", "Jy"}) {
    *out << piece;
    out->flush();
  }
  EXPECT_TRUE(copy->whole());
  EXPECT_EQ(copy->bytes(), "\x1b[2Jy");
}

TEST_F(ScreenCopy, AnOverflowingCopyIsNotReplayedUntilTheNextClear) {
  *out << clearscr << std::string(20000, 'a');
  out->flush();
  // The clear and 20000 letters exceed the 16384 bytes the copy holds.
  EXPECT_FALSE(copy->whole());
  EXPECT_EQ(replayed(), "");
  *out << clearscr << "b";
  EXPECT_EQ(replayed(), "\x1b[?25l\x1b[0m" + std::string(clearscr) + "b");
}

}  // namespace
}  // namespace guts
