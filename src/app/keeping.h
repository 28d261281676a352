// A game kept between visits, as the web page keeps it: the game in play is
// kept at each round's end, and a game started where one is kept offers it
// first, to go on with it or to begin anew. Where the text is kept is the
// keeper's business; the flow is here, the same on every platform.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/query.h"
#include "app/settings.h"
#include "app/start.h"

namespace guts {

// Where a game is kept, and who is told what is played.
struct keeper {
  // The text of the game kept; none when none is.
  std::optional<std::string> (*kepttext)();
  // Keeps the text of the game in play in place of the one kept.
  void (*keep)(std::string_view text);
  // Sets the kept text aside, as one that cannot be read.
  void (*setaside)();
  // Forgets the kept game.
  void (*forget)();
  // Told the settings of the game about to be played, its deal among them,
  // before it writes anything.
  void (*playing)(const settings& game);
};

// Plays the game the address asks for where games are kept, and returns its
// exit status. Whatever the address, a game kept is offered first, under its
// own glyphs and pace where the address names none: yes (anything but n or
// N) goes on with it, no forgets it and plays what the address asks, its
// deal or the deal of the clock; when the input ends at the offer no game is
// played and the game stays kept. A kept text that cannot be read is set
// aside and a new game played.
int playkept(const request& address, const keeper& keeping, timesource clock);

}  // namespace guts
