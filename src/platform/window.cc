#include "platform/tty.h"

// Whether a window holds the table is the same question on every platform;
// only how its size is read and waited for differs.
namespace guts::tty {

bool fits(size s, std::int16_t columns, std::int16_t rows) {
  return s.columns == 0 || s.rows == 0 || (s.columns >= columns && s.rows >= rows);
}

}  // namespace guts::tty
