// The whole game, from its start to its end, fed one input as everything the
// user types: the name and every answer. Pauses return at once, and after
// every round the invariants are checked; a fault aborts, which the fuzzer
// reports as a finding. A game stops after a bounded number of rounds so
// that one input stays fast.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/start.h"
#include "platform/pause.h"
#include "round/round.h"
#include "support/freshstate.h"
#include "support/watchedgame.h"

namespace {

constexpr std::int64_t maxrounds = 20;

guts::testing::watchedgame* current = nullptr;

void report(const guts::testing::faults& found) {
  if (found.empty()) return;
  for (const auto& f : found) std::cerr << f << '\n';
  std::abort();
}

bool watch() {
  report(current->afterround());
  return current->check.rounds < maxrounds;
}

void nosleep(guts::milliseconds /*length*/) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  guts::testing::freshstate();
  guts::setsleeper(nosleep);
  guts::setroundwatcher(watch);
  guts::testing::watchedgame game(std::string(reinterpret_cast<const char*>(data), size));
  current = &game;
  guts::start(guts::testing::firstsecond);
  // The input may have ended in the middle of a round.
  report(game.check.anytime(game.io.take()));
  current = nullptr;
  guts::setroundwatcher(nullptr);
  guts::setsleeper(nullptr);
  return 0;
}
