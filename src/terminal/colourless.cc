/*
 * Rewrites one sequence in a single walk over its parameters, split at semicolons, copying on
 * those that are no colour.
 */
#include "terminal/colourless.h"

namespace guts {
namespace {

constexpr std::string_view csi = "\x1b[";

bool iscolour(std::string_view p) {
  return p.size() == 2 && (p[0] == '3' || p[0] == '4') && p[1] >= '0' && p[1] <= '7';
}

}  // namespace

std::string withoutcolours(std::string_view sgr) {
  std::string_view parameters = sgr.substr(csi.size(), sgr.size() - csi.size() - 1);
  std::string kept;
  bool any = false;  // a parameter kept, even an empty one
  bool dropped = false;
  for (;;) {
    const std::size_t semicolon = parameters.find(';');
    const std::string_view p = parameters.substr(0, semicolon);
    if (iscolour(p)) {
      dropped = true;
    } else {
      // Testing whether kept is empty would not do: "\x1b[;1m" keeps an empty parameter first, and
      // its semicolon would be lost.
      if (any) kept += ';';
      kept += p;
      any = true;
    }
    if (semicolon == std::string_view::npos) break;
    parameters.remove_prefix(semicolon + 1);
  }
  // "\x1b[37;41m" must vanish whole, since the "\x1b[m" left of it would reset every attribute.
  if (dropped && !any) return {};
  return std::string(csi) + kept + 'm';
}

}  // namespace guts
