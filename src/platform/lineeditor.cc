#include "platform/lineeditor.h"

#include <algorithm>
#include <utility>

#include "terminal/anscolor.h"
#include "terminal/cells.h"
#include "terminal/printable.h"

namespace guts {
namespace {

constexpr bool isblank(char c) {
  return c == ' ' || c == '\t';
}

// A key that the terminal names, unless the name is disabled.
constexpr bool is(char key, char named) {
  return named != '\0' && key == named;
}

// A C0 control or DEL: a key that is text never sends one.
constexpr bool iscontrol(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

// The bytes of an escape sequence: its parameters and intermediates, then
// the one that ends it.
constexpr bool isparameter(char c) {
  return c >= 0x20 && c <= 0x3f;
}
constexpr bool isfinal(char c) {
  return c >= 0x40 && c <= 0x7e;
}

// What follows Esc to begin an escape string, which runs to its end: an OSC
// (a window's title, a colour), a DCS, an APC, a PM or an SOS.
constexpr bool startsstring(char c) {
  return c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X';
}

constexpr char bell = '\a';
constexpr char ctrll = '\f';

}  // namespace

lineeditor::lineeditor(editkeys keys, sink out) : keys_(keys), out_(std::move(out)) {}

void lineeditor::open(field where) {
  const bool same = where.row == where_.row && where.column == where_.column;
  where_ = where;
  text_.clear();
  if (same) redraw();
  shown_ = false;
}

lineeditor::outcome lineeditor::feed(char key) {
  if (insequence(key)) return outcome::editing;
  if (key == '\n' || key == '\r') {
    done_ = text_ + key;
    return outcome::line;
  }
  // The editing keys go first, as in the terminal's own line mode, should
  // one be the end-of-file key too.
  if (is(key, keys_.erase) || key == '\b' || key == '\x7f') {
    erasecharacter();
  } else if (is(key, keys_.kill)) {
    text_.clear();
  } else if (is(key, keys_.worderase)) {
    eraseword();
  } else if (is(key, keys_.endoffile)) {
    // With text in the field the key would hand it on without a line end,
    // unseen: it does nothing there.
    return text_.empty() ? outcome::end : outcome::editing;
  } else if (redraws(key)) {
    return outcome::redraw;
  } else if (iscontrol(key) || !add(key)) {
    return outcome::editing;
  }
  redraw();
  return outcome::editing;
}

bool lineeditor::redraws(char key) const {
  return key == ctrll && !is(key, keys_.erase) && !is(key, keys_.kill) &&
         !is(key, keys_.worderase) && !is(key, keys_.endoffile);
}

bool lineeditor::insequence(char key) {
  switch (sequence_) {
    case sequence::none:
      break;
    case sequence::escape:
      sequence_ = sequence::none;
      if (startsstring(key)) {
        sequence_ = sequence::string;
        return true;
      }
      if (key == '[') {
        sequence_ = sequence::csi;
        return true;
      }
      if (key == 'O') {
        sequence_ = sequence::parameters;
        return true;
      }
      if (!iscontrol(key)) {
        // Alt and a key: the key's character whole, of any length.
        continuing_ = sequencelength(key) - 1;
        if (continuing_ > 0) sequence_ = sequence::character;
        return true;
      }
      // The Esc key alone, and then a control key, which counts.
      break;
    case sequence::csi:
      // The Linux console's function keys send Esc [ [ and a letter.
      if (key == '[') {
        sequence_ = sequence::parameters;
        return true;
      }
      [[fallthrough]];
    case sequence::parameters:
      sequence_ = isparameter(key) ? sequence::parameters : sequence::none;
      if (isparameter(key) || isfinal(key)) return true;
      // A sequence cut short: the byte is a key of its own.
      break;
    case sequence::character:
      sequence_ = sequence::none;
      if (iscontinuation(key)) {
        if (--continuing_ > 0) sequence_ = sequence::character;
        return true;
      }
      break;
    case sequence::string:
      // Its text, of any length, is dropped as it comes: nothing of it is
      // held. BEL ends it, or Esc \ (ST). Any other control ends it too and
      // counts as the key it is, so that a stray Alt-] or Alt-P never keeps
      // the answer from being typed: Enter always ends the line.
      if (key == bell) {
        sequence_ = sequence::none;
        return true;
      }
      if (key == escape) {
        sequence_ = sequence::stringescape;
        return true;
      }
      if (!iscontrol(key)) return true;
      sequence_ = sequence::none;
      return false;
    case sequence::stringescape:
      if (key == '\\') {
        sequence_ = sequence::none;
        return true;
      }
      // The string cut short by another escape sequence, which that Esc
      // begins.
      sequence_ = sequence::escape;
      return insequence(key);
  }
  if (key != escape) return false;
  sequence_ = sequence::escape;
  return true;
}

bool lineeditor::add(char key) {
  if (text_.size() >= longest) return false;
  text_ += key;
  return true;
}

std::string lineeditor::take() {
  text_.clear();
  return std::exchange(done_, {});
}

void lineeditor::erasecharacter() {
  // The character the field shows last goes: a UTF-8 character whole, a
  // byte that shows as '?' alone.
  text_.resize(text_.size() - lastcharacter(text_));
}

void lineeditor::eraseword() {
  std::size_t n = text_.size();
  while (n > 0 && isblank(text_[n - 1])) --n;
  while (n > 0 && !isblank(text_[n - 1])) --n;
  text_.resize(n);
}

field fieldtoedge(std::int16_t row, std::int16_t column, std::int16_t screencolumns) {
  const auto width = static_cast<std::int16_t>(std::max(screencolumns - column + 1, 1));
  return {row, column, width};
}

std::string drawfield(field where, std::string_view text) {
  const std::string shown = printable(text);
  const auto room = static_cast<std::size_t>(where.width > 1 ? where.width - 1 : 0);
  return std::string(cursorto(where.column, where.row).text()) +
         std::string(lastcells(shown, room)) + std::string(erasetoend);
}

std::string lineeditor::drawing() const {
  return drawfield(where_, text_);
}

void lineeditor::redraw() {
  // An empty field that shows nothing stays as the screen has it.
  if (text_.empty() && !shown_) return;
  if (out_) out_(drawing());
  shown_ = !text_.empty();
}

void lineeditor::moveto(field where) {
  where_ = where;
  redraw();
}

}  // namespace guts
