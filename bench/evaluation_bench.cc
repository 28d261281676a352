// The cost of one hand analysis over every five-card hand and over a fixed
// sample of six-card hands, as the game analyses them (a hand whose suits
// cannot matter read from the rank-pattern table) and stage by stage, and
// of ranking a table of five at the showdown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "cards/hand.h"
#include "evaluation/analyze.h"
#include "evaluation/showdown.h"
#include "state/game.h"

namespace guts {
namespace {

// Cards are numbered 0 to 51: value 2 + c / 4, suit 1 + c % 4.
template <std::size_t n>
using cardnumbers = std::array<std::uint8_t, n>;

void load(hand& h, const std::uint8_t* c, std::int16_t n) {
  h.count = n;
  for (std::int16_t p = 1; p <= n; ++p) {
    h.cards[p] = card{static_cast<std::int16_t>(2 + c[p - 1] / 4),
                      static_cast<std::int16_t>(1 + c[p - 1] % 4), 1};
  }
}

// Every five-card hand, highest card first as the game deals them, or lowest
// first as they are counted out.
std::vector<cardnumbers<5>> everyfive(bool highestfirst) {
  std::vector<cardnumbers<5>> all;
  all.reserve(2'598'960);
  for (std::uint8_t a = 0; a < 52; ++a)
    for (std::uint8_t b = a + 1; b < 52; ++b)
      for (std::uint8_t c = b + 1; c < 52; ++c)
        for (std::uint8_t d = c + 1; d < 52; ++d)
          for (std::uint8_t e = d + 1; e < 52; ++e) {
            cardnumbers<5> h = {a, b, c, d, e};
            if (highestfirst) std::reverse(h.begin(), h.end());
            all.push_back(h);
          }
  return all;
}

// Five cards highest first and a sixth behind them, as a seat that stays in
// holds them.
std::vector<cardnumbers<6>> sixsample(std::size_t count) {
  std::mt19937 gen(20240607);
  std::vector<cardnumbers<6>> sample(count);
  std::array<std::uint8_t, 52> deck{};
  for (std::uint8_t c = 0; c < 52; ++c) deck[c] = c;
  for (auto& h : sample) {
    for (unsigned p = 0; p < 6; ++p) {
      std::swap(deck[p], deck[p + gen() % (52 - p)]);
      h[p] = deck[p];
    }
    std::sort(h.begin(), h.begin() + 5,
              [](std::uint8_t x, std::uint8_t y) { return x / 4 > y / 4; });
  }
  return sample;
}

wilds gamerule() {
  wilds w;
  w.loweston();
  return w;
}

using analysis = std::int16_t (*)(hand&, const wilds&);

std::int16_t asthegame(hand& h, const wilds& wild) {
  return analyze(h, wild);
}

void fiveby(benchmark::State& state, analysis analyse) {
  static const std::array<std::vector<cardnumbers<5>>, 2> all = {everyfive(false), everyfive(true)};
  const auto& hands = all[static_cast<std::size_t>(state.range(0))];
  const wilds rule = gamerule();
  hand h;
  std::size_t next = 0;
  for (auto _ : state) {
    load(h, hands[next].data(), 5);
    benchmark::DoNotOptimize(analyse(h, rule));
    if (++next == hands.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void sixby(benchmark::State& state, analysis analyse) {
  static const std::vector<cardnumbers<6>> hands = sixsample(1'000'000);
  const wilds rule = gamerule();
  hand h;
  std::size_t next = 0;
  for (auto _ : state) {
    load(h, hands[next].data(), 6);
    benchmark::DoNotOptimize(analyse(h, rule));
    if (++next == hands.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void fivecards(benchmark::State& state) {
  fiveby(state, asthegame);
}
void sixcards(benchmark::State& state) {
  sixby(state, asthegame);
}
void fivecardsinfull(benchmark::State& state) {
  fiveby(state, analyzefully);
}
void sixcardsinfull(benchmark::State& state) {
  sixby(state, analyzefully);
}

// One run analyses every hand once.
BENCHMARK(fivecards)
    ->ArgName("highestfirst")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2'598'960)
    ->Repetitions(3);
BENCHMARK(sixcards)->Iterations(1'000'000)->Repetitions(3);
// Highest first, as the game holds a hand.
BENCHMARK(fivecardsinfull)->ArgName("highestfirst")->Arg(1)->Iterations(2'598'960)->Repetitions(3);
BENCHMARK(sixcardsinfull)->Iterations(1'000'000)->Repetitions(3);

// Tables of five seats, each seat with five or six cards.
void showdown(benchmark::State& state) {
  static const std::vector<cardnumbers<6>> hands = sixsample(5'000);
  wild = gamerule();
  std::size_t next = 0;
  for (auto _ : state) {
    for (std::int16_t s = 1; s <= players; ++s) {
      load(player[s], hands[next].data(), static_cast<std::int16_t>(5 + next % 2));
      if (++next == hands.size()) next = 0;
    }
    arrangehands();
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(showdown);

}  // namespace
}  // namespace guts
