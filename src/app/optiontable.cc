#include "app/optiontable.h"

#include <charconv>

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

std::optional<std::string> readidle(settings& game, std::string_view value) {
  unsigned seconds = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  if (value.empty() || error != std::errc{} || end != value.data() + value.size() || seconds < 1 ||
      seconds > settings::longestidle)
    return "the idle time must be a number of seconds from 1 to " +
           std::to_string(settings::longestidle) + ", not '" + printable(value) + "'";
  game.idle = static_cast<std::int32_t>(seconds);
  return std::nullopt;
}

const choice* optionlettered(char letter) {
  for (const choice& c : optiontable)
    if (c.letter == letter) return &c;
  return nullptr;
}

}  // namespace guts
