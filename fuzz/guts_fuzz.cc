// The whole game, from its start to its end, fed one input as everything the
// user types: the name and every answer. Pauses return at once, and after
// every round the invariants are checked; a fault aborts, which the fuzzer
// reports as a finding. A game stops after a bounded number of rounds so
// that one input stays fast.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "platform/pause.h"
#include "round/round.h"
#include "round/start.h"
#include "support/capture.h"
#include "support/freshstate.h"
#include "support/invariants.h"

namespace {

constexpr std::int64_t maxrounds = 20;

// The game being played: where its output goes and what watches it.
class session {
 public:
  explicit session(std::string input) : io(std::move(input)) { check.begin(); }
  guts::testing::capture io;
  guts::testing::invariants check;
};

session* current = nullptr;

void report(const guts::testing::faults& found) {
  if (found.empty()) return;
  for (const auto& f : found) std::cerr << f << '\n';
  std::abort();
}

bool watch() {
  report(current->check.afterround(current->io.take()));
  return current->check.rounds < maxrounds;
}

void nosleep(std::int16_t /*seconds*/) {}

// At this time no random number is thrown away at the start.
std::time_t firstsecond() {
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  guts::testing::freshstate();
  guts::setsleeper(nosleep);
  guts::setroundwatcher(watch);
  session game(std::string(reinterpret_cast<const char*>(data), size));
  current = &game;
  guts::start(firstsecond);
  // The input may have ended in the middle of a round.
  report(game.check.anytime(game.io.take()));
  current = nullptr;
  guts::setroundwatcher(nullptr);
  guts::setsleeper(nullptr);
  return 0;
}
