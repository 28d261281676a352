// The CPU cost of a whole round of play: the deal, the computer players'
// decisions, the showdown and both tables drawn, with the pauses skipped,
// the answers coming from an endless script and the output thrown away.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cards/rules.h"
#include "platform/pause.h"
#include "platform/reader.h"
#include "round/round.h"
#include "state/game.h"
#include "support/freshstate.h"
#include "terminal/output.h"

namespace guts {
namespace {

// Output that goes nowhere, counting the bytes it was given.
std::uint64_t written = 0;
bool discard(std::string_view bytes) {
  written += bytes.size();
  return true;
}

// The same answers over and over, without end.
std::string_view answertext;
std::size_t answers(char* into, std::size_t room) {
  std::size_t n = 0;
  for (; n + answertext.size() <= room; n += answertext.size())
    answertext.copy(into + n, answertext.size());
  return n;
}

void nopause(milliseconds) {}

// The game as it stands after the name prompt.
void freshgame() {
  testing::freshstate();
  wild.loweston();
  constexpr std::array<std::string_view, players> names = {"Ann", "Sam", "Fred", "Joe",
                                                           "Englebert"};
  for (std::int16_t s = 1; s <= players; ++s) names[s - 1].copy(player[s].name.data(), 19);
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
  const std::string text = std::string(1, answer) + "\n";
  answertext = text;
  written = 0;
  const output::sink oldout = gameout.use({discard});
  const reader::source oldin = gamein.use(answers);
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
  gamein.use(oldin);
  gameout.use(oldout);
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(written), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(round, staying, 'y')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(round, folding, 'n')->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace guts
