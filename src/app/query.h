// The web page's address: its ?deal=, ?fast=, ?glyphs= and ?odds= ask for
// what the command line's --deal, --fast, --glyphs and --odds do, and are read by the same
// rules, so that a value the command line refuses is refused here too, in
// the same words.
#pragma once

#include <optional>
#include <string>

#include "app/settings.h"

namespace guts {

// The values of the address, each as written; none where the address does
// not name it.
struct query {
  std::optional<std::string> deal;
  std::optional<std::string> fast;  // 1 (or nothing after the name) hurries, 0 does not
  std::optional<std::string> glyphs;
  std::optional<std::string> odds;  // as fast: 1 tells the odds at "Another card", 0 does not
};

// What an address asks for: the settings to play, or why none can be.
struct request {
  settings game;
  std::string problem;  // empty when the game can be played
};

// The query read over the defaults given; the first value refused is the
// problem.
request fromquery(const query& values, const settings& defaults);

}  // namespace guts
