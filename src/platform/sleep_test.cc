#include "platform/sleep.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <csignal>

namespace guts {
namespace {

// The tests of the whole game sleep under a faked clock, which rewrites a
// sleep's length; these see the request itself and the real clock.
TEST(Sleep, AsksTheSystemForTheLengthInSecondsAndNanoseconds) {
  struct request {
    milliseconds length;
    std::time_t seconds;
    long nanoseconds;
  };
  for (const request& r :
       {request{milliseconds{1}, 0, 1'000'000}, request{milliseconds{250}, 0, 250'000'000},
        request{milliseconds{999}, 0, 999'000'000}, request{milliseconds{1000}, 1, 0},
        request{milliseconds{1750}, 1, 750'000'000}, request{milliseconds{7000}, 7, 0},
        request{milliseconds{2'147'483'649}, 2'147'483, 649'000'000}}) {
    const std::timespec t = sleeprequest(r.length);
    EXPECT_EQ(t.tv_sec, r.seconds) << r.length.count() << " ms";
    EXPECT_EQ(t.tv_nsec, r.nanoseconds) << r.length.count() << " ms";
  }
}

volatile std::sig_atomic_t alarms = 0;
constexpr int allalarms = 8;

// Counts the alarms, and stops them after the last, so that no sleep is cut
// into for ever.
void alarmed(int) {
  alarms = alarms + 1;
  if (alarms == allalarms) {
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
  }
}

// A signal every 10 ms cuts into the sleep again and again; it still lasts
// at least as long as asked, by the real clock. Only the lower bound is
// checked: a busy machine may make it longer.
TEST(Sleep, CarriesOnAfterASignalUntilTheTimeIsUp) {
  struct sigaction counting {};
  struct sigaction before {};
  counting.sa_handler = alarmed;
  sigemptyset(&counting.sa_mask);
  sigaction(SIGALRM, &counting, &before);
  alarms = 0;
  const itimerval every10ms{{0, 10'000}, {0, 10'000}};
  setitimer(ITIMER_REAL, &every10ms, nullptr);
  const auto start = std::chrono::steady_clock::now();
  sleepfor(milliseconds{120});
  const auto slept = std::chrono::steady_clock::now() - start;
  const itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &before, nullptr);
  EXPECT_GE(alarms, 2);
  EXPECT_GE(slept, milliseconds{120});
}

}  // namespace
}  // namespace guts
