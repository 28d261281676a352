/*
 * Builds a request from the page's address by walking optiontable in order and asking the callback
 * for each option marked onpage. Values go through the table's own readers and flags through
 * switchof; both write into a copy of the defaults.
 */
#include "app/query.h"

#include <array>
#include <utility>

#include "app/optiontable.h"
#include "table/words.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// A flag's values on the address and what they ask for.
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

// Reads one option's value into the settings; the problem when it is refused.
std::optional<std::string> readvalue(const choice& c, const std::string& text, settings& game) {
  if (c.does == effect::value) return c.read(game, text);
  const std::optional<bool> on = switchof(text);
  if (!on) return problem::flag(c.name, printable(text));
  // The table row holds a pointer to the settings member, so a 0 can also turn off a flag that the
  // defaults have on.
  game.*(c.flag) = *on;
  return std::nullopt;
}

}  // namespace

bool names(const request& address, std::string_view option) {
  for (std::size_t i = 0; i < optiontable.size(); ++i)
    if (optiontable[i].name == option) return address.named[i];
  return false;
}

request fromquery(query values, const settings& defaults) {
  request page;
  page.game = defaults;
  for (std::size_t i = 0; i < optiontable.size(); ++i) {
    const choice& c = optiontable[i];
    if (!c.onpage) continue;
    const std::optional<std::string> text = values(c.name);
    if (!text) continue;
    if (auto problem = readvalue(c, *text, page.game)) {
      // A fresh request drops what was already read: with deal=17 and glyphs=latin1 neither the
      // deal nor its named mark survives.
      request refused;
      refused.problem = std::move(*problem);
      return refused;
    }
    page.named[i] = true;
  }
  return page;
}

}  // namespace guts
