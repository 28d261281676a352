#include "terminal/anscolor.h"

#include <algorithm>

#include "terminal/output.h"

namespace guts {
namespace {

// Appends n in decimal; n is 1 to 80.
void appendnumber(cursormove& m, std::int16_t n) {
  if (n >= 10) m.bytes[m.length++] = static_cast<char>('0' + n / 10);
  m.bytes[m.length++] = static_cast<char>('0' + n % 10);
}

}  // namespace

cursormove cursorto(std::int16_t x, std::int16_t y) {
  cursormove m;
  if (x < 1 || x > 80 || y < 1 || y > 60) return m;
  // CUP takes the row first.
  m.bytes[m.length++] = escape;
  m.bytes[m.length++] = '[';
  appendnumber(m, y);
  m.bytes[m.length++] = ';';
  appendnumber(m, x);
  m.bytes[m.length++] = 'H';
  return m;
}

departure::departure(std::string_view move) {
  for (const std::string_view part : {reset, showcursor, move}) {
    const std::size_t n = std::min(part.size(), bytes_.size() - length_);
    std::copy_n(part.data(), n, bytes_.data() + length_);
    length_ += n;
  }
}

void locate(std::int16_t x, std::int16_t y) {
  gameout << cursorto(x, y).text();
}

}  // namespace guts
