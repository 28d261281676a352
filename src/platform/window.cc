#include "platform/tty.h"

// Whether a window holds the table is the same question on every platform;
// only how its size is read and waited for differs.
namespace guts::tty {

bool fits(size s, holder holds) {
  return s.columns == 0 || s.rows == 0 || holds == nullptr || holds(s);
}

}  // namespace guts::tty
