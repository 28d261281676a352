#include <cstdint>
#include <optional>

#include "app/options.h"
#include "app/query.h"
#include "app/start.h"
#include "cards/rules.h"
#include "platform/console.h"
#include "platform/pause.h"
#include "platform/standardout.h"
#include "platform/tty.h"
#include "platform/web/page.h"
#include "round/round.h"
#include "state/kept.h"
#include "table/display.h"
#include "table/view.h"

// The web edition: the page's address asks for a deal, fast pauses, glyphs
// and the odds as the options do, read by the same rules; a value they
// refuse is shown on the page in place of a game. The deal of the clock otherwise,
// the Unicode glyphs by default, which the emulator shows. The game is told
// in words into the page's log as well, for screen readers. The page is told
// the deal played, and when the game is over, so that it can offer another.
// The page keeps the game at each round's end, so that a page opened again
// offers to go on with it; an address that names a deal plays that deal.
namespace {

// The game in play: its deal and the settings it was started with.
guts::kept inplay;

// Each round, once settled, kept as the next round starts from it.
bool keepround() {
  guts::page::keep(guts::encode(
      guts::keptnow(guts::roundnumber(), inplay.deal, inplay.glyphs, guts::hurried())));
  return true;
}

// The game the page keeps, if any; one that cannot be read is set aside.
std::optional<guts::kept> keptgame() {
  const std::optional<std::string> text = guts::page::keptgame();
  if (!text) return std::nullopt;
  std::optional<guts::kept> k = guts::decode(*text, guts::deals);
  if (!k) guts::page::setaside();
  return k;
}

// Offers the kept game under the settings it would go on with: true to go
// on, false for a new game, none when the input ends.
std::optional<bool> accepted(const guts::kept& k, const guts::settings& game) {
  const guts::session held(game);
  guts::openconsole();
  guts::audience().opened();
  guts::audience().offered(k);
  guts::audience().ask(guts::question::kept);
  char answer = 0;
  if (!guts::readanswer(answer)) return std::nullopt;
  guts::audience().answered({&answer, 1});
  return answer != 'n' && answer != 'N';
}

void playing(const guts::settings& game) {
  guts::page::playing(*game.deal, guts::glyphtable[static_cast<std::size_t>(game.glyphs)].name,
                      guts::tablewidth(game.odds), game.fast);
}

// A page opened where a game is kept offers it: on yes the game goes on,
// with the address's own settings over its own, else a new game of the clock
// is played and the kept one forgotten. False when the input ends at the
// offer: the game stays kept.
bool offer(guts::settings& game) {
  const std::optional<guts::kept> k = keptgame();
  if (!k) return true;
  if (!guts::page::asked("fast")) game.fast = k->fast;
  if (!guts::page::asked("glyphs")) game.glyphs = k->glyphs;
  game.deal = k->deal;
  playing(game);
  const std::optional<bool> yes = accepted(*k, game);
  if (!yes) return false;
  if (*yes) {
    game.resumed = k;
  } else {
    guts::page::forget();
    game.deal.reset();
  }
  return true;
}

}  // namespace

int main() {
  guts::openoutput();
  guts::settings defaults;
  defaults.glyphs = guts::glyphset::unicode;
  const guts::asked page = guts::fromquery({guts::page::asked("deal"), guts::page::asked("fast"),
                                            guts::page::asked("glyphs"), guts::page::asked("odds")},
                                           defaults);
  if (!page.problem.empty()) {
    guts::page::refused(page.problem);
    return guts::usagestatus;
  }
  guts::settings game = page.game;
  game.narration = guts::page::narrate;
  guts::tty::begin();
  int status = 0;
  // An address that names a deal plays it, whatever is kept.
  if (game.deal || offer(game)) {
    if (!game.deal) game.deal = guts::discards(guts::calendartime());
    inplay = guts::keptnow(0, *game.deal, game.glyphs, game.fast);
    guts::setroundwatcher(keepround);
    playing(game);
    status = guts::start(guts::calendartime, game);
  }
  guts::tty::end();
  if (guts::roundnumber() > 0) {
    guts::page::finished(guts::roundnumber(),
                         std::int64_t{guts::player[1].money} - guts::rules::startingmoney);
  }
  guts::page::ended(status);
  return status;
}
