#include "app/start.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "cards/random.h"
#include "platform/console.h"
#include "round/round.h"
#include "state/game.h"
#include "table/display.h"

namespace guts {
namespace {

// The computer players, seats 2 to 5.
constexpr std::array<std::string_view, 4> computernames = {"Sam", "Fred", "Joe", "Englebert"};

}  // namespace

std::time_t calendartime() {
  return std::time(nullptr);
}

std::int16_t discards(std::time_t timer) {
  // The full time, not a 32-bit cut of it: the count keeps running through
  // 2038. A time before 1970 counts from the bottom of its cycle as well.
  constexpr std::time_t cycle = deals;
  return static_cast<std::int16_t>((timer % cycle + cycle) % cycle);
}

int start(timesource clock, const settings& game) {
  const session held(game);
  openconsole();
  openscreen();
  // Every run starts from the generator's fixed state: the clock only picks
  // one of 5003 places in the sequence to start playing from.
  const std::int16_t count = game.deal ? *game.deal : discards(clock());
  for (std::int16_t i = 1; i <= count; ++i) randomnumber();
  wild.loweston();
  askname();
  std::size_t length = 0;
  if (!readname(tempname, length)) return 0;
  player[1].rename({tempname.data(), length});
  for (std::int16_t s = 2; s <= players; ++s) player[s].rename(computernames[s - 2]);
  leavetable(playguts());
  return 0;
}

}  // namespace guts
