/*
 * Reads a deal number from text, and applies a game's glyphs, speed and colour for the lifetime of
 * an inforce object.
 */
#include "round/settings.h"

#include <charconv>

#include "platform/pause.h"
#include "terminal/colourless.h"
#include "terminal/output.h"

namespace guts {

std::optional<std::int16_t> dealof(std::string_view text) {
  unsigned n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Parsing stops at the first non-digit, so the end check refuses "12x".
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      n >= static_cast<unsigned>(deals))
    return std::nullopt;
  return static_cast<std::int16_t>(n);
}

inforce::inforce(const settings& game) : glyphs_(currentglyphs()) {
  useglyphs(game.glyphs);
  hurry(game.fast);
  // The filters of the output's SGR sequences, in the order they apply.
  if (!game.colour) gameout.filter(withoutcolours);
}

// Glyphs return to those saved at construction; hurry goes to false whatever it was.
inforce::~inforce() {
  gameout.unfiltered();
  hurry(false);
  useglyphs(glyphs_);
}

}  // namespace guts
