// The CPU cost of a whole round of play: the deal, the computer players'
// decisions, the showdown and both tables drawn, with the pauses skipped,
// the answers coming from an endless script and the output thrown away.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "cards/rules.h"
#include "platform/pause.h"
#include "round/round.h"
#include "state/game.h"
#include "support/freshstate.h"

namespace guts {
namespace {

// Output that goes nowhere, through a buffer as the real standard output
// has one, counting the bytes it was given.
class discard : public std::streambuf {
 public:
  discard() { setp(area_.data(), area_.data() + area_.size()); }
  std::uint64_t written() const { return spilled_ + static_cast<std::uint64_t>(pptr() - pbase()); }

 protected:
  int_type overflow(int_type c) override {
    spill();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  int sync() override {
    spill();
    return 0;
  }

 private:
  void spill() {
    spilled_ += static_cast<std::uint64_t>(pptr() - pbase());
    setp(area_.data(), area_.data() + area_.size());
  }
  std::array<char, 4096> area_{};
  std::uint64_t spilled_ = 0;
};

// The same answers over and over, without end.
class answers : public std::streambuf {
 public:
  explicit answers(std::string_view text) : text_(text) {}

 protected:
  int_type underflow() override {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_[0]);
  }

 private:
  std::string text_;
};

void nopause(milliseconds) {}

// The game as it stands after the name prompt.
void freshgame() {
  testing::freshstate();
  wild.loweston();
  constexpr std::array<std::string_view, players> names = {"Ann", "Sam", "Fred", "Joe",
                                                           "Englebert"};
  for (std::int16_t s = 1; s <= players; ++s) player[s].rename(names[s - 1]);
}

// Every seat back at its starting money and the pot empty, so that the
// stakes of a long run stay those of a game's first rounds.
void freshmoney() {
  for (std::int16_t s = 1; s <= players; ++s) player[s].money = rules::startingmoney;
  pot = 0;
}

// One round per iteration; the user answers every question with the same
// letter: 'y' stays in and plays on, 'n' folds.
void round(benchmark::State& state, char answer) {
  freshgame();
  discard out;
  answers in(std::string(1, answer) + "\n");
  std::streambuf* oldout = std::cout.rdbuf(&out);
  std::streambuf* oldin = std::cin.rdbuf(&in);
  const sleeper oldsleeper = setsleeper(nopause);
  for (auto _ : state) {
    freshmoney();
    char again = ' ';
    if (!playround(again)) {
      state.SkipWithError("the answers ran out");
      break;
    }
  }
  setsleeper(oldsleeper);
  std::cin.rdbuf(oldin);
  std::cout.rdbuf(oldout);
  std::cin.clear();
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(out.written()), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(round, staying, 'y')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(round, folding, 'n')->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace guts
