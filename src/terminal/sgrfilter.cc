#include "terminal/sgrfilter.h"

#include <algorithm>

#include "terminal/anscolor.h"

namespace guts {
namespace {

// Longer than any sequence the game writes: a longer one is not held back.
constexpr std::size_t longest = 32;

// The bytes of a control sequence between its "ESC [" and its final byte.
constexpr bool inside(char c) {
  return c >= 0x20 && c <= 0x3f;
}

constexpr bool isfinal(char c) {
  return c >= 0x40 && c <= 0x7e;
}

}  // namespace

void sgrfilter::finish(std::string& into) {
  into += pending_;
  pending_.clear();
}

void sgrfilter::put(char c, std::string& into) {
  pending_ += c;
  if (pending_.size() == 2) {
    if (c != '[') finish(into);  // not a control sequence
  } else if (isfinal(c)) {
    if (c == 'm') pending_ = how_(pending_);
    finish(into);
  } else if (!inside(c) || pending_.size() >= longest) {
    finish(into);
  }
}

void sgrfilter::pass(std::string_view chunk, std::string& into) {
  while (!chunk.empty()) {
    // Runs of plain text go on whole; escapes byte by byte.
    if (pending_.empty()) {
      const std::size_t run = std::min(chunk.find(escape), chunk.size());
      into += chunk.substr(0, run);
      chunk.remove_prefix(run);
      if (chunk.empty()) return;
      pending_ += chunk.front();
    } else {
      put(chunk.front(), into);
    }
    chunk.remove_prefix(1);
  }
}

}  // namespace guts
