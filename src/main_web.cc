#include "platform/standardout.h"
#include "platform/tty.h"
#include "platform/web/page.h"
#include "round/settings.h"
#include "round/start.h"

// The web edition: the page's clock deals, unless its address asks for a
// deal as --deal does; the Unicode glyphs always, the emulator shows them.
// The page is told when the game is over, so that it can offer another.
int main() {
  guts::openoutput();
  guts::settings game;
  game.deal = guts::dealof(guts::page::dealasked());
  game.glyphs = guts::glyphset::unicode;
  guts::tty::begin();
  const int status = guts::start(guts::calendartime, game);
  guts::tty::end();
  guts::page::ended(status);
  return status;
}
