/*
 * Returns a pointer into the static list, so a caller never frees it.
 */
#include "table/layouts.h"

namespace guts {

const places* layoutfor(tty::size window) {
  if (window.columns == 0 || window.rows == 0) return layouts.front();
  for (const places* p : layouts) {
    if (holds(window, *p)) return p;
  }
  return nullptr;
}

}  // namespace guts
