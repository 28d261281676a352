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

}  // namespace

lineeditor::lineeditor(editkeys keys, sink out) : keys_(keys), out_(std::move(out)) {}

void lineeditor::open(field where) {
  const bool same = where.row == where_.row && where.column == where_.column;
  where_ = where;
  text_.clear();
  literal_ = false;
  if (same) redraw();
  shown_ = false;
}

lineeditor::outcome lineeditor::feed(char key) {
  if (literal_) {
    literal_ = false;
    if (add(key)) redraw();
    return outcome::editing;
  }
  if (is(key, keys_.literalnext)) {
    literal_ = true;
    return outcome::editing;
  }
  if (key == '\n' || key == '\r') {
    done_ = text_ + key;
    return outcome::line;
  }
  if (is(key, keys_.endoffile)) {
    if (text_.empty()) return outcome::end;
    // As a terminal does: the text goes on without a line end.
    done_ = text_;
    return outcome::line;
  }
  if (is(key, keys_.erase) || key == '\b' || key == '\x7f') {
    erasecharacter();
  } else if (is(key, keys_.kill)) {
    text_.clear();
  } else if (is(key, keys_.worderase)) {
    eraseword();
  } else if (!add(key)) {
    return outcome::editing;
  }
  redraw();
  return outcome::editing;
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
