/*
 * Reads and words the values of deal and glyph set, and puts a game's settings in force through
 * session, which saves the previous ones and gives them back when destroyed.
 */
#include "app/settings.h"

#include <charconv>

#include "cards/rules.h"
#include "platform/pause.h"
#include "platform/reader.h"
#include "table/narration.h"
#include "table/words.h"
#include "terminal/anscolor.h"
#include "terminal/printable.h"

namespace guts {

std::optional<std::int16_t> dealof(std::string_view text) {
  // For an unsigned number from_chars takes no sign, space or 0x prefix and reports overflow; the
  // check on end refuses leftovers, as in 17abc.
  unsigned n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      n >= static_cast<unsigned>(rules::startingplaces))
    return std::nullopt;
  return static_cast<std::int16_t>(n);
}

std::string dealproblem(std::string_view text) {
  return problem::deal(rules::startingplaces - 1, printable(text));
}

std::string glyphsproblem(std::string_view text) {
  return problem::glyphs(printable(text));
}

// The calls to usecolours, showviews and hurry install the new value and return the old. Glyphs
// and idle limit are saved first and set in the body.
session::session(const settings& game)
    : glyphs_(currentglyphs()),
      colours_(usecolours({game.colour, game.background})),
      views_(showviews({!game.plain,
                        game.listener ? game.listener
                        : game.plain  ? sayline
                                      : nullptr,
                        game.utf8, game.also})),
      fast_(hurry(game.fast)),
      idle_(idlelimit()) {
  useglyphs(game.glyphs);
  // 900 seconds become 900000 milliseconds; 0 becomes -1, for no limit.
  idleafter(game.idle > 0 ? game.idle * 1000 : -1);
}

session::~session() {
  hurry(fast_);
  idleafter(idle_);
  usecolours(colours_);
  useglyphs(glyphs_);
  showviews(views_);
}

}  // namespace guts
