// The cost of the odds at "Another card": one whole estimate, over sights of
// every kind (all folded, all stayed in, mixed; strong and weak hands), and
// the analysis remembered by rank pattern that it leans on.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "evaluation/odds.h"
#include "evaluation/rankpatterns.h"

namespace guts {
namespace {

// Cards as value and suit: 2 to 14, 1 to 4.
sight sightof(std::array<std::array<std::int16_t, 2>, 5> cards, std::array<bool, 4> stayed) {
  sight s;
  for (const auto& [value, suit] : cards) s.cards.add(value, suit, 1);
  s.wild.loweston();
  s.pot = 25;
  for (std::int16_t t = 2; t <= players; ++t) s.stayed[t] = stayed[static_cast<std::size_t>(t - 2)];
  return s;
}

void odds(benchmark::State& state) {
  static const std::array<sight, 6> sights = {
      sightof({{{13, 3}, {12, 3}, {12, 1}, {9, 2}, {6, 4}}}, {true, false, true, false}),
      sightof({{{13, 3}, {12, 3}, {12, 1}, {9, 2}, {6, 4}}}, {true, true, true, true}),
      sightof({{{9, 1}, {7, 2}, {5, 3}, {4, 4}, {3, 1}}}, {false, false, false, false}),
      sightof({{{9, 1}, {7, 2}, {5, 3}, {4, 4}, {3, 1}}}, {true, true, true, true}),
      sightof({{{14, 4}, {14, 1}, {14, 2}, {14, 3}, {2, 1}}}, {true, false, false, false}),
      sightof({{{14, 1}, {14, 2}, {9, 3}, {7, 4}, {4, 1}}}, {false, true, true, false}),
  };
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(estimate(sights[next]).chance);
    if (++next == sights.size()) next = 0;
  }
  state.counters["deals/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * oddssamples, benchmark::Counter::kIsRate);
}
BENCHMARK(odds)->Unit(benchmark::kMillisecond)->Iterations(60);

// Every five-card hand, by rank pattern, under the game's rule; the memory
// fills in the first run.
void rememberedfive(benchmark::State& state) {
  wilds rule;
  rule.loweston();
  static rankpatterns remembered(rule);
  std::array<std::int16_t, 5> c = {0, 1, 2, 3, 4};
  hand h;
  for (auto _ : state) {
    h.count = 0;
    for (const std::int16_t n : c)
      h.add(static_cast<std::int16_t>(2 + n / 4), static_cast<std::int16_t>(1 + n % 4), 1);
    benchmark::DoNotOptimize(remembered.analyze(h));
    // The next hand in order: the last card that can move moves.
    int p = 4;
    while (p >= 0 && c[static_cast<std::size_t>(p)] == 47 + p) --p;
    if (p < 0) {
      c = {0, 1, 2, 3, 4};
      continue;
    }
    ++c[static_cast<std::size_t>(p)];
    for (int q = p + 1; q < 5; ++q)
      c[static_cast<std::size_t>(q)] =
          static_cast<std::int16_t>(c[static_cast<std::size_t>(q - 1)] + 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(rememberedfive)->Iterations(2'598'960)->Repetitions(3);

}  // namespace
}  // namespace guts
