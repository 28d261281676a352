/*
 * Looks card glyphs up in glyphtable, in a set passed in or in the current one, which useglyphs
 * replaces.
 */
#include "platform/glyphs.h"

namespace guts {
namespace {

glyphset current = buildglyphs;

const glyphs& of(glyphset set) {
  return glyphtable[static_cast<std::size_t>(set)];
}

}  // namespace

std::optional<glyphset> glyphsetnamed(std::string_view name) {
  // The table follows the enum's order, so a match at index 1 is cp437.
  for (std::size_t i = 0; i < glyphtable.size(); ++i)
    if (glyphtable[i].name == name) return static_cast<glyphset>(i);
  return std::nullopt;
}

std::string_view suitglyph(std::int16_t suit, glyphset set) {
  // Checked before the cast, which would turn -1 into a huge index.
  if (suit < 1 || suit > 4) return {};
  return of(set).suits[static_cast<std::size_t>(suit)];
}

std::string_view backglyph(glyphset set) {
  return of(set).back;
}

void useglyphs(glyphset set) {
  current = set;
}

glyphset currentglyphs() {
  return current;
}

std::string_view suitglyph(std::int16_t suit) {
  return suitglyph(suit, current);
}

std::string_view backglyph() {
  return backglyph(current);
}

}  // namespace guts
