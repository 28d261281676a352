/*
 * Turns the text of an option's value into a setting, returning nothing on success and the
 * problem's wording on refusal, and finds an option's row by its letter.
 */
#include "app/optiontable.h"

#include "table/words.h"
#include "terminal/printable.h"

namespace guts {

std::optional<std::string> readbackground(settings& game, std::string_view value) {
  const std::optional<backdrop> back = backdropnamed(value);
  if (!back) return problem::background(printable(value));
  game.background = *back;
  return std::nullopt;
}

std::optional<std::string> readdeal(settings& game, std::string_view value) {
  // Stored before it is checked: a refused deal leaves none, whereas a refused background or glyph
  // set leaves the old one.
  game.deal = dealof(value);
  if (!game.deal) return dealproblem(value);
  return std::nullopt;
}

std::optional<std::string> readglyphs(settings& game, std::string_view value) {
  const std::optional<glyphset> set = glyphsetnamed(value);
  if (!set) return glyphsproblem(value);
  game.glyphs = *set;
  return std::nullopt;
}

const choice* optionlettered(char letter) {
  for (const choice& c : optiontable)
    if (c.letter == letter) return &c;
  return nullptr;
}

}  // namespace guts
