#include "app/start.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "cards/random.h"
#include "cards/rules.h"
#include "platform/console.h"
#include "round/round.h"
#include "state/game.h"
#include "table/view.h"
#include "table/words.h"

namespace guts {

std::time_t calendartime() {
  return std::time(nullptr);
}

std::int16_t discards(std::time_t timer) {
  // The full time, not a 32-bit cut of it: the count keeps running through
  // 2038. A time before 1970 counts from the bottom of its cycle as well.
  constexpr std::time_t cycle = rules::startingplaces;
  return static_cast<std::int16_t>((timer % cycle + cycle) % cycle);
}

namespace {

// A new game: the random sequence moved on to its deal and the user named;
// false when the input ends at the name prompt.
bool newgame(std::int16_t deal) {
  // Every run starts from the generator's fixed state: the clock only picks
  // one of 5003 places in the sequence to start playing from.
  for (std::int16_t i = 1; i <= deal; ++i) randomnumber();
  audience().ask(question::name);
  std::size_t length = 0;
  if (!readname(tempname, length)) return false;
  audience().answered({tempname.data(), length});
  player[1].rename({tempname.data(), length});
  return true;
}

}  // namespace

void openscreen() {
  openconsole();
  audience().opened();
}

int start(timesource clock, const settings& game) {
  const session held(game);
  openscreen();
  wild.loweston();
  const std::int16_t deal = game.deal ? *game.deal : discards(clock());
  if (game.resumed) {
    restore(*game.resumed);
  } else if (!newgame(deal)) {
    return 0;
  }
  for (std::int16_t s = 2; s <= players; ++s) player[s].rename(computernames[s]);
  const std::int32_t rounds = playguts(game.resumed ? game.resumed->rounds : 0, {game.odds});
  audience().leaves(summary(player[1], rounds, deal));
  return 0;
}

}  // namespace guts
