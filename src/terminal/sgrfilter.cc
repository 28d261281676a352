#include "terminal/sgrfilter.h"

#include <algorithm>

#include "terminal/anscolor.h"

namespace guts {
namespace {

// Longer than any sequence the game writes: a longer one is dropped whole,
// so that nothing past it is held, and no colour slips through uncut.
constexpr std::size_t longest = 32;

// The bytes of a control sequence between its "ESC [" and its final byte.
constexpr bool inside(char c) {
  return c >= 0x20 && c <= 0x3f;
}

constexpr bool isfinal(char c) {
  return c >= 0x40 && c <= 0x7e;
}

// A control that a terminal carries out in the middle of an escape
// sequence, which then goes on: the C0 controls and DEL, but for ESC, which
// starts a sequence anew, and CAN and SUB, which cancel it.
constexpr bool carriedout(char c) {
  constexpr char cancel = 0x18, substitute = 0x1a;
  return (c >= 0 && c < 0x20 && c != escape && c != cancel && c != substitute) || c == 0x7f;
}

}  // namespace

void sgrfilter::finish(std::string& into) {
  if (!dropping_) into += pending_;
  pending_.clear();
  dropping_ = false;
}

void sgrfilter::put(char c, std::string& into) {
  // As a terminal reads it: an escape cuts off whatever was begun, and a
  // control in the middle is carried out at once.
  if (c == escape) {
    // What it cuts off does nothing on a terminal, and goes: kept, it could
    // join the bytes after a sequence that is rewritten to nothing.
    pending_ = c;
    dropping_ = false;
    return;
  }
  if (carriedout(c)) {
    into += c;
    return;
  }
  if (dropping_) {
    if (inside(c)) return;
    finish(into);  // the whole sequence goes
    // A byte that cannot end a sequence cuts it off, and stands after it.
    if (!isfinal(c)) into += c;
    return;
  }
  pending_ += c;
  if (pending_.size() == 2) {
    if (c != '[') finish(into);  // not a control sequence
  } else if (isfinal(c)) {
    if (c == 'm') pending_ = how_(pending_);
    finish(into);
  } else if (!inside(c)) {
    finish(into);
  } else if (pending_.size() >= longest) {
    dropping_ = true;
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
