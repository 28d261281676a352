// The web page's address: its ?deal=, ?fast=, ?glyphs= and ?odds= ask for
// what the command line's --deal, --fast, --glyphs and --odds do (the options
// the table marks as the page's), and are read by the same rules, so that a
// value the command line refuses is refused here too, in the same words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/optiontable.h"
#include "app/settings.h"

namespace guts {

// The value the address gives a name, as written; none where the address
// does not name it. A flag's value is 1 (or nothing after the name) for on,
// 0 for off.
using query = std::optional<std::string> (*)(std::string_view name);

// What an address asks for: the settings to play, or why none can be.
struct request {
  settings game;
  std::string problem;  // empty when the game can be played
  // The options the address named, by their place in the table.
  std::array<bool, optiontable.size()> named{};
};

// Whether the address named that option.
bool names(const request& address, std::string_view option);

// The query read over the defaults given; the first value refused is the
// problem.
request fromquery(query values, const settings& defaults);

}  // namespace guts
