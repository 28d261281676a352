#include "app/keeping.h"

#include "platform/console.h"
#include "platform/pause.h"
#include "round/round.h"
#include "state/kept.h"
#include "table/view.h"

namespace guts {
namespace {

// The game in play, its deal and the settings it was started with, and where
// it is kept: the round's watcher has no other way to them.
kept inplay;
const keeper* keptby = nullptr;

// Each round, once settled, kept as the next round starts from it.
bool keepround() {
  keptby->keep(encode(keptnow(roundnumber(), inplay.deal, inplay.glyphs, hurried())));
  return true;
}

// The game kept, if any; one that cannot be read is set aside.
std::optional<kept> keptgame(const keeper& keeping) {
  const std::optional<std::string> text = keeping.kepttext();
  if (!text) return std::nullopt;
  std::optional<kept> k = decode(*text);
  if (!k) keeping.setaside();
  return k;
}

// Offers the kept game under the settings it would go on with: true to go
// on, false for a new game, none when the input ends.
std::optional<bool> accepted(const kept& k, const settings& game) {
  const session held(game);
  openscreen();
  audience().offered(k);
  audience().ask(question::kept);
  char answer = 0;
  if (!readanswer(answer)) return std::nullopt;
  audience().answered({&answer, 1});
  return answer != 'n' && answer != 'N';
}

// The game to play where one may be kept: the kept one, or the address's
// own after a no. False when the input ends at the offer.
bool offer(settings& game, const request& address, const keeper& keeping) {
  const std::optional<kept> k = keptgame(keeping);
  if (!k) return true;
  if (!names(address, "fast")) game.fast = k->fast;
  if (!names(address, "glyphs")) game.glyphs = k->glyphs;
  const std::optional<std::int16_t> own = game.deal;
  game.deal = k->deal;
  keeping.playing(game);
  const std::optional<bool> yes = accepted(*k, game);
  if (!yes) return false;
  if (*yes) {
    game.resumed = k;
  } else {
    keeping.forget();
    game.deal = own;
  }
  return true;
}

}  // namespace

int playkept(const request& address, const keeper& keeping, timesource clock) {
  settings game = address.game;
  if (!game.deal && !offer(game, address, keeping)) return 0;
  if (!game.deal) game.deal = discards(clock());
  inplay = keptnow(0, *game.deal, game.glyphs, game.fast);
  keptby = &keeping;
  const roundwatcher before = setroundwatcher(keepround);
  keeping.playing(game);
  const int status = start(clock, game);
  setroundwatcher(before);
  return status;
}

}  // namespace guts
