#include "app/query.h"

#include <array>
#include <string_view>
#include <utility>

namespace guts {
namespace {

// ?fast= is a switch: its values and what they ask for.
constexpr std::array<std::pair<std::string_view, bool>, 3> fastvalues = {{
    {"", true},
    {"1", true},
    {"0", false},
}};

std::optional<bool> fastof(std::string_view text) {
  for (const auto& [value, on] : fastvalues)
    if (value == text) return on;
  return std::nullopt;
}

asked refused(std::string problem) {
  asked page;
  page.problem = std::move(problem);
  return page;
}

}  // namespace

asked fromquery(const query& values, const settings& defaults) {
  asked page;
  page.game = defaults;
  if (values.deal) {
    page.game.deal = dealof(*values.deal);
    if (!page.game.deal) return refused(dealproblem(*values.deal));
  }
  if (values.fast) {
    const std::optional<bool> fast = fastof(*values.fast);
    if (!fast) return refused("fast must be 1 or 0, not '" + *values.fast + "'");
    page.game.fast = *fast;
  }
  if (values.glyphs) {
    const std::optional<glyphset> set = glyphsetnamed(*values.glyphs);
    if (!set) return refused(glyphsproblem(*values.glyphs));
    page.game.glyphs = *set;
  }
  return page;
}

}  // namespace guts
