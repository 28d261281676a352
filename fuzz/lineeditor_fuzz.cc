// The line editor fed arbitrary keys in a field anywhere on the row, with
// editing keys of the input's choice. After every key the line is what the
// key made of it, and the field shows it as it must:
// - a key that is text adds just itself, or nothing as a byte of an escape
//   sequence; a control key that edits nothing changes nothing, and the
//   line never holds a control character;
// - an erase never breaks a character that was whole: the text shown after
//   it is the text shown before less its last character; a word erase and
//   the kill leave a part of the text before, shown the same;
// - a line end hands over the line, and only the end-of-file key on an
//   empty line ends the input;
// - the drawing shows printable text alone, the longest end of the line
//   that fits the field's columns but its last, in the terminal's cells.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "platform/lineeditor.h"
#include "terminal/anscolor.h"
#include "terminal/cells.h"
#include "terminal/printable.h"

namespace {

using guts::fuzzing::check;

// The input's first bytes choose the field and the keys: its column, then
// the erase, kill, word-erase and end-of-file keys; 0 turns one off, as the
// terminal's settings may.
constexpr std::size_t settings = 5;

bool isediting(char key, const guts::editkeys& k) {
  auto is = [key](char named) { return named != '\0' && key == named; };
  return is(k.erase) || key == '\b' || key == '\x7f' || is(k.kill) || is(k.worderase) ||
         is(k.endoffile) || key == '\n' || key == '\r';
}

bool iscontrol(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

void checkdrawing(const guts::field& where, std::string_view text, std::string_view drawn) {
  const std::string start(guts::cursorto(where.column, where.row).text());
  check(drawn.starts_with(start) && drawn.ends_with(guts::erasetoend), "the field's frame");
  const std::string_view shown =
      drawn.substr(start.size(), drawn.size() - start.size() - guts::erasetoend.size());
  check(guts::printable(shown) == shown, "the field shows what is not printable");
  const std::string all = guts::printable(text);
  check(std::string_view(all).ends_with(shown), "the field shows no end of the line");
  const auto room = static_cast<std::size_t>(where.width - 1);
  check(guts::cells(shown) <= room, "the line spills out of its field");
  // One more character from the line would not have fitted.
  const std::string_view before = std::string_view(all).substr(0, all.size() - shown.size());
  if (!before.empty()) {
    const std::size_t n = guts::lastcharacter(before);
    const std::size_t more = guts::cells(before.substr(before.size() - n));
    check(more == 0 || guts::cells(shown) + more > room, "the field shows less than fits");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < settings) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  guts::editkeys keys;
  keys.erase = input[1];
  keys.kill = input[2];
  keys.worderase = input[3];
  keys.endoffile = input[4];
  const auto column = static_cast<std::int16_t>(static_cast<unsigned char>(input[0]) % 80 + 1);
  const guts::field where = guts::fieldtoedge(22, column, 80);
  std::string drawn;
  guts::lineeditor editor(keys, [&](std::string_view s) { drawn = s; });
  editor.open(where);
  for (const char key : input.substr(settings)) {
    const std::string before(editor.text());
    const std::string shownbefore = guts::printable(before);
    const guts::lineeditor::outcome o = editor.feed(key);
    const std::string_view after = editor.text();
    const bool editing = isediting(key, keys);
    const bool astext = !editing && !iscontrol(key);
    if (o == guts::lineeditor::outcome::end) {
      check(editing && before.empty() && key == keys.endoffile, "an end of input out of place");
      return 0;
    }
    if (o == guts::lineeditor::outcome::line) {
      check(key == '\n' || key == '\r', "a line ended by a key that is no line end");
      const std::string line = editor.take();
      check(line == before + key, "the line handed over is not the one typed");
      check(editor.text().empty(), "the editor is not empty after the line");
      editor.open(where);
      continue;
    }
    check(std::none_of(after.begin(), after.end(), iscontrol), "the line holds a control");
    if (astext) {
      const bool full = before.size() >= guts::lineeditor::longest;
      check(after == before || (!full && after == before + key),
            "a key of text did more than add itself");
    } else if (!editing) {
      check(after == before, "a control that edits nothing changed the line");
    } else {
      check(before.starts_with(after), "an edit did more than take from the end");
      const std::string shown = guts::printable(after);
      check(shownbefore.starts_with(shown), "an edit broke a character");
      // A printable byte may be one of an escape sequence, and Esc always
      // begins one, whatever the terminal names it.
      const bool erase = key == keys.erase || key == '\b' || key == '\x7f';
      const bool sure = iscontrol(key) && key != '\x1b';
      if (erase && !before.empty() && (sure || after != before))
        check(guts::characters(shown) + 1 == guts::characters(shownbefore),
              "an erase took more or less than one character");
    }
    check(after.size() <= guts::lineeditor::longest, "the line outgrew the longest");
    if (!after.empty() || !drawn.empty()) checkdrawing(where, after, drawn);
  }
  return 0;
}
