#include "app/query.h"

#include <array>
#include <string_view>
#include <utility>

namespace guts {
namespace {

// ?fast= and ?odds= are switches: their values and what they ask for.
constexpr std::array<std::pair<std::string_view, bool>, 3> switchvalues = {{
    {"", true},
    {"1", true},
    {"0", false},
}};

std::optional<bool> switchof(std::string_view text) {
  for (const auto& [value, on] : switchvalues)
    if (value == text) return on;
  return std::nullopt;
}

// Sets on from a switch's value; the problem when the value is none.
std::optional<std::string> setswitch(std::string_view name, const std::string& text, bool& on) {
  const std::optional<bool> value = switchof(text);
  if (!value) return std::string(name) + " must be 1 or 0, not '" + text + "'";
  on = *value;
  return std::nullopt;
}

request refused(std::string problem) {
  request page;
  page.problem = std::move(problem);
  return page;
}

}  // namespace

request fromquery(const query& values, const settings& defaults) {
  request page;
  page.game = defaults;
  if (values.deal) {
    page.game.deal = dealof(*values.deal);
    if (!page.game.deal) return refused(dealproblem(*values.deal));
  }
  if (values.fast) {
    if (auto problem = setswitch("fast", *values.fast, page.game.fast)) return refused(*problem);
  }
  if (values.glyphs) {
    const std::optional<glyphset> set = glyphsetnamed(*values.glyphs);
    if (!set) return refused(glyphsproblem(*values.glyphs));
    page.game.glyphs = *set;
  }
  if (values.odds) {
    if (auto problem = setswitch("odds", *values.odds, page.game.odds)) return refused(*problem);
  }
  return page;
}

}  // namespace guts
