#include <cstdint>

#include "app/keeping.h"
#include "app/options.h"
#include "app/query.h"
#include "app/start.h"
#include "cards/rules.h"
#include "platform/standardout.h"
#include "platform/tty.h"
#include "platform/web/page.h"
#include "round/round.h"
#include "state/game.h"
#include "table/display.h"

// The web edition: the page's address asks for a deal, fast pauses, glyphs
// and the odds as the options do, read by the same rules; a value they
// refuse is shown on the page in place of a game. The deal of the clock
// otherwise, the Unicode glyphs by default, which the emulator shows. The
// game is told in words into the page's log as well, for screen readers. The
// page keeps the game at each round's end and is told the deal played, and
// when the game is over, so that it can offer another.
namespace {

void playing(const guts::settings& game) {
  guts::page::playing(*game.deal, guts::glyphtable[static_cast<std::size_t>(game.glyphs)].name,
                      game.fast);
}

constexpr guts::keeper keeping = {guts::page::keptgame, guts::page::keep, guts::page::setaside,
                                  guts::page::forget, playing};

}  // namespace

int main() {
  guts::openoutput();
  guts::settings defaults;
  defaults.glyphs = guts::glyphset::unicode;
  guts::request address = guts::fromquery(guts::page::asked, defaults);
  if (!address.problem.empty()) {
    guts::page::refused(address.problem);
    return guts::usagestatus;
  }
  address.game.listener = guts::page::narrate;
  guts::tty::begin();
  const int status = guts::playkept(address, keeping, guts::calendartime);
  guts::tty::end();
  if (guts::roundnumber() > 0) {
    guts::page::finished(guts::roundnumber(),
                         std::int64_t{guts::player[1].money} - guts::rules::startingmoney);
  }
  guts::page::ended(status);
  return status;
}
