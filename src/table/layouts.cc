#include "table/layouts.h"

#include <algorithm>

namespace guts {

const places* layoutfor(tty::size window) {
  if (window.columns == 0 || window.rows == 0) return layouts.front();
  for (const places* p : layouts) {
    if (holds(window, *p)) return p;
  }
  return nullptr;
}

bool holdsone(tty::size window) {
  return layoutfor(window) != nullptr;
}

std::string leastsizes() {
  std::string sizes;
  for (const places* p : layouts) {
    const auto larger = [p](const places* q) {
      return q != p && q->columns <= p->columns && q->rows <= p->rows;
    };
    if (std::any_of(layouts.begin(), layouts.end(), larger)) continue;
    if (!sizes.empty()) sizes += " or ";
    sizes += std::to_string(p->columns) + 'x' + std::to_string(p->rows);
  }
  return sizes;
}

}  // namespace guts
