#include "platform/writeall.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace guts {
namespace {

using namespace std::chrono_literals;

// Bytes that show where a piece went missing or came twice.
std::string numbered(std::size_t lines) {
  std::string s;
  for (std::size_t i = 0; i < lines; ++i) s += std::to_string(i) + "\n";
  return s;
}

std::chrono::nanoseconds threadcpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// A pipe of one page whose writing end does not block, read by a thread of
// its own that first waits, then takes a few bytes at a time: every write
// larger than the room left is a short one, and the first ones find the pipe
// full.
class SlowReader : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    fcntl(fds[0], F_SETPIPE_SZ, 4096);
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
  }
  void TearDown() override {
    if (reading.joinable()) reading.join();
    close(fds[0]);
  }

  void readslowly(std::chrono::milliseconds first) {
    reading = std::thread([this, first] {
      std::this_thread::sleep_for(first);
      char chunk[100];
      for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;)
        got.append(chunk, static_cast<std::size_t>(n));
    });
  }

  int fds[2] = {-1, -1};
  std::thread reading;
  std::string got;
};

TEST_F(SlowReader, GetsEveryByteInOrderThroughShortWrites) {
  const std::string text = numbered(20000);
  readslowly(0ms);
  EXPECT_TRUE(writeall(fds[1], text));
  close(fds[1]);
  reading.join();
  EXPECT_EQ(got.size(), text.size());
  EXPECT_TRUE(got == text);
}

// A full pipe is waited on, not tried again and again: while the reader
// takes nothing the writer sleeps.
TEST_F(SlowReader, AFullPipeIsWaitedOnWithoutSpinning) {
  const std::string text = numbered(2000);
  readslowly(400ms);
  const auto wall = std::chrono::steady_clock::now();
  const auto cpu = threadcpu();
  EXPECT_TRUE(writeall(fds[1], text));
  const auto used = threadcpu() - cpu;
  const auto waited = std::chrono::steady_clock::now() - wall;
  close(fds[1]);
  reading.join();
  EXPECT_EQ(got, text);
  EXPECT_GE(waited, 300ms);
  EXPECT_LT(used, waited / 5) << "CPU " << used.count() << " ns in " << waited.count() << " ns";
}

// A reader gone is an error the caller hears of, with its number.
TEST(WriteAll, AReaderGoneIsAnError) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
  close(fds[0]);
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &before);
  errno = 0;
  EXPECT_FALSE(writeall(fds[1], "x"));
  EXPECT_EQ(errno, EPIPE);
  sigaction(SIGPIPE, &before, nullptr);
  close(fds[1]);
}

}  // namespace
}  // namespace guts
