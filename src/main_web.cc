#include "platform/standardout.h"
#include "platform/tty.h"
#include "platform/web/page.h"
#include "round/options.h"
#include "round/query.h"
#include "round/start.h"

// The web edition: the page's address asks for a deal, fast pauses, glyphs
// and the odds as the options do, read by the same rules; a value they
// refuse is shown on the page in place of a game. The deal of the clock otherwise,
// the Unicode glyphs by default, which the emulator shows. The game is told
// in words into the page's log as well, for screen readers. The page is told
// the deal played, and when the game is over, so that it can offer another.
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
  if (!game.deal) game.deal = guts::discards(guts::calendartime());
  guts::page::playing(*game.deal, guts::glyphtable[static_cast<std::size_t>(game.glyphs)].name);
  guts::tty::begin();
  const int status = guts::start(guts::calendartime, game);
  guts::tty::end();
  guts::page::ended(status);
  return status;
}
