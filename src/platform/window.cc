#include <iostream>

#include "platform/tty.h"

// What the game asks of the window, the same on every platform: only how the
// size is read and waited for differs.
namespace guts::tty {

bool fits(size s, std::int16_t columns, std::int16_t rows) {
  return s.columns == 0 || s.rows == 0 || (s.columns >= columns && s.rows >= rows);
}

bool fitwindow() {
  const size s = windowsize();
  if (fits(s, needed.columns, needed.rows)) return false;
  std::cout << "guts needs " << needed.columns << 'x' << needed.rows << " or larger; the window is "
            << s.columns << 'x' << s.rows << '.';
  std::cout.flush();
  waitforsize(needed.columns, needed.rows);
  return true;
}

std::string_view closingfeeds() {
  const size s = windowsize();
  return s.rows > 0 && s.rows < 25 ? "\n" : "\n\n";
}

}  // namespace guts::tty
