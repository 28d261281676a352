#include "platform/lineeditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "terminal/anscolor.h"
#include "terminal/cells.h"

namespace guts {
namespace {

using namespace std::string_literals;

// An editor whose drawings are kept, on row 22 from column 22 to 80.
struct editing {
  std::vector<std::string> drawn;
  lineeditor editor{editkeys{}, [this](std::string_view s) { drawn.emplace_back(s); }};
  editing() { editor.open({22, 22, 59}); }

  // Feeds the keys; the outcome of the last.
  lineeditor::outcome type(std::string_view keys) {
    lineeditor::outcome o = lineeditor::outcome::editing;
    for (char k : keys) o = editor.feed(k);
    return o;
  }
  // What the field shows now.
  std::string shown() const {
    const std::string start(cursorto(22, 22).text());
    const std::string& last = drawn.back();
    return last.substr(start.size(), last.size() - start.size() - erasetoend.size());
  }
};

TEST(LineEditor, EditsAsATerminalDoesAndHandsOverTheLineWithItsEnd) {
  struct typed {
    const char* what;
    std::string keys;
    std::string line;
  };
  const typed cases[] = {
      {"plain", "yes\n", "yes\n"},
      {"a carriage return ends it too", "y\r", "y\r"},
      {"an empty line", "\n", "\n"},
      {"Backspace", "yx\x7f\n", "y\n"},
      {"Ctrl-H", "nx\b\n", "n\n"},
      {"Backspace on an empty line", "\x7f\x7fy\n", "y\n"},
      {"Backspace takes a whole UTF-8 character", "Zo\xc3\xab\x7f\n", "Zo\n"},
      {"Ctrl-U", "no\x15yes\n", "yes\n"},
      {"Ctrl-W the last word and its blanks", "y no  \x17\n", "y \n"},
      {"Ctrl-W of a single word", "maybe\x17y\n", "y\n"},
      {"Esc and then Enter", "y\x1b\n", "y\n"},
      {"a sequence cut short by Enter", "y\x1b[1;\n", "y\n"},
      {"Esc and then Backspace", "yn\x1b\x7f\n", "y\n"},
  };
  for (const typed& c : cases) {
    editing e;
    EXPECT_EQ(e.type(c.keys), lineeditor::outcome::line) << c.what;
    EXPECT_EQ(e.editor.take(), c.line) << c.what;
    EXPECT_EQ(e.editor.text(), "") << c.what;
  }
}

TEST(LineEditor, CtrlDOnAnEmptyLineIsTheEndOfTheInput) {
  for (const char* keys : {"\x04", "ab\x15\x04", "ab \x17\x17\x04"}) {
    editing e;
    EXPECT_EQ(e.type(keys), lineeditor::outcome::end) << keys;
  }
}

// What the field shows is what the game reads: Ctrl-D would hand on the
// text without a line end, so with text in the field it does nothing.
TEST(LineEditor, CtrlDAfterSomeTextDoesNothing) {
  editing e;
  EXPECT_EQ(e.type("Abc\x04"), lineeditor::outcome::editing);
  const std::size_t drawings = e.drawn.size();
  EXPECT_EQ(e.type("x"), lineeditor::outcome::editing);
  EXPECT_EQ(e.shown(), "Abcx");
  EXPECT_EQ(e.drawn.size(), drawings + 1);
  EXPECT_EQ(e.type("\n"), lineeditor::outcome::line);
  EXPECT_EQ(e.editor.take(), "Abcx\n");
}

// A key is one key, however many bytes it sends, and a key the field has no
// use for does nothing: not shown, not in the line, not even a drawing.
TEST(LineEditor, AKeyItHasNoUseForDoesNothing) {
  struct key {
    const char* what;
    std::string bytes;
  };
  const key keys[] = {
      {"Up", "\x1b[A"},
      {"Ctrl-Right", "\x1b[1;5C"},
      {"F5", "\x1b[15~"},
      {"Shift-F5", "\x1b[15;2~"},
      {"a private sequence", "\x1b[?25h"},
      {"F1 as SS3", "\x1bOP"},
      {"Up as SS3", "\x1bOA"},
      {"F1 on the Linux console", "\x1b[[A"},
      {"Alt-y", "\x1by"},
      {"Alt-e-acute", "\x1b\xc3\xa9"},
      {"Alt-euro", "\x1b\xe2\x82\xac"},
      {"Alt and a byte that is no character", "\x1b\xff"},
      {"Esc Esc and Up", "\x1b\x1b[A"},
      {"Ctrl-S", "\x13"},
      {"Ctrl-Q", "\x11"},
      {"Ctrl-V", "\x16"},
      {"Tab", "\t"},
      {"Ctrl-@", std::string(1, '\0')},
      {"Ctrl-A", "\x01"},
  };
  for (const key& k : keys) {
    editing e;
    e.type("a");
    const std::vector<std::string> before = e.drawn;
    EXPECT_EQ(e.type(k.bytes), lineeditor::outcome::editing) << k.what;
    EXPECT_EQ(e.drawn, before) << k.what;
    // A key typed next counts, as itself.
    e.type("y");
    EXPECT_EQ(e.shown(), "ay") << k.what;
    EXPECT_EQ(e.type("\n"), lineeditor::outcome::line) << k.what;
    EXPECT_EQ(e.editor.take(), "ay\n") << k.what;
  }
}

// The bytes of one key may come in two reads: it is one key still. Once no
// byte follows, an Esc was the Esc key, and the next key counts.
TEST(LineEditor, AKeysBytesInTwoReadsAreOneKeyAndALoneEscIsTheEscKey) {
  editing e;
  e.type("\x1b");
  e.type("[15");
  e.type("~y");
  EXPECT_EQ(e.editor.text(), "y");
  e.type("\x1b");
  e.editor.lull();
  e.type("n");
  EXPECT_EQ(e.editor.text(), "yn");
  e.type("\x1b[1;");
  e.editor.lull();
  e.type("5C");
  EXPECT_EQ(e.shown(), "yn5C");
}

// An escape string, as a terminal's answer or a title pasted, is one key
// that does nothing, whatever its length, and however its bytes come: all
// at once, or one by one as split across reads, a lull after each but the
// Esc that begins it (which is waited for: see midkey).
TEST(LineEditor, AnEscapeStringIsOneKeyThatDoesNothing) {
  struct key {
    const char* what;
    std::string bytes;
  };
  const key keys[] = {
      {"a title, ended by BEL", "\x1b]0;title\a"},
      {"a title, ended by ST", "\x1b]2;Zo\xc3\xab's game\x1b\\"},
      {"a colour's answer", "\x1b]11;rgb:0000/0000/0000\x1b\\"},
      {"the clipboard", "\x1b]52;c;eWVz\a"},
      {"a long title", "\x1b]0;" + std::string(100000, 'y') + "\a"},
      {"a DCS", "\x1bP1$r0;1m\x1b\\"},
      {"a DCS ended by BEL", "\x1bP+r544e\a"},
      {"an APC", "\x1b_Gi=31;OK\x1b\\"},
      {"a PM", "\x1b^private\x1b\\"},
      {"an SOS", "\x1bXsome string\x1b\\"},
  };
  for (const key& k : keys) {
    for (const bool split : {false, true}) {
      editing e;
      e.type("a");
      const std::vector<std::string> before = e.drawn;
      for (char c : k.bytes) {
        EXPECT_EQ(e.editor.feed(c), lineeditor::outcome::editing) << k.what;
        if (split && !e.editor.midkey()) e.editor.lull();
      }
      EXPECT_EQ(e.drawn, before) << k.what << (split ? ", split" : "");
      EXPECT_FALSE(e.editor.midkey()) << k.what;
      EXPECT_EQ(e.type("y\n"), lineeditor::outcome::line) << k.what;
      EXPECT_EQ(e.editor.take(), "ay\n") << k.what << (split ? ", split" : "");
    }
  }
}

// A string ends at its end or at any other control key, which then counts:
// a stray Alt-] or Alt-P, which begins one, never keeps the answer from
// being typed. An Esc in it begins a key of its own.
TEST(LineEditor, AnEscapeStringEndsAtAControlKeyWhichCounts) {
  struct typed {
    const char* what;
    std::string keys;
    std::string line;
  };
  const typed cases[] = {
      {"Enter", "a\x1b]0;title\r", "a\r"},
      {"Backspace", "ab\x1bPtext\x7fy\n", "ay\n"},
      {"Ctrl-U", "ab\x1b_text\x15y\n", "y\n"},
      {"Alt-] and then the answer", "\x1b]y\ry\n", "y\n"},
      {"an arrow key", "a\x1b]0;title\x1b[Ay\n", "ay\n"},
      {"Alt and a letter", "a\x1b]0;title\x1bny\n", "ay\n"},
  };
  for (const typed& c : cases) {
    editing e;
    EXPECT_EQ(e.type(c.keys), lineeditor::outcome::line) << c.what;
    EXPECT_EQ(e.editor.take(), c.line) << c.what;
  }
}

// Only a key whose bytes have begun is waited for: after an Esc, within a
// CSI or an SS3, within a character typed with Alt; not a string.
TEST(LineEditor, AKeyBegunIsMidKeyUntilItEndsOrALull) {
  struct begun {
    std::string keys;
    bool mid;
  };
  const begun cases[] = {
      {"", false},        {"y", false},         {"\x1b", true},          {"\x1b[", true},
      {"\x1b[1;5", true}, {"\x1b[1;5C", false}, {"\x1bO", true},         {"\x1bOP", false},
      {"\x1b\xc3", true}, {"\x1b]0;t", false},  {"\x1b]0;t\x1b", false},
  };
  for (const begun& c : cases) {
    editing e;
    e.type(c.keys);
    EXPECT_EQ(e.editor.midkey(), c.mid) << testing::PrintToString(c.keys);
    e.editor.lull();
    EXPECT_FALSE(e.editor.midkey()) << testing::PrintToString(c.keys);
  }
}

// Ctrl-L asks for the screen to be drawn again, and the line stays.
TEST(LineEditor, CtrlLAsksForARedrawAndKeepsTheLine) {
  editing e;
  e.type("Ann");
  const std::vector<std::string> before = e.drawn;
  EXPECT_EQ(e.type("\f"), lineeditor::outcome::redraw);
  EXPECT_EQ(e.drawn, before);
  EXPECT_EQ(e.type("\n"), lineeditor::outcome::line);
  EXPECT_EQ(e.editor.take(), "Ann\n");
  // Named as an editing key, it is that key.
  editkeys keys;
  keys.kill = '\f';
  lineeditor editor(keys, nullptr);
  editor.open({1, 1, 80});
  for (char k : "Ann\f"s) EXPECT_EQ(editor.feed(k), lineeditor::outcome::editing);
  EXPECT_EQ(editor.text(), "");
}

// Backspace takes the last character whole, whatever its length in UTF-8,
// and leaves the character before it whole too; a byte that is no
// character, shown as '?', goes alone.
TEST(LineEditor, BackspaceTakesOneCharacterOfAnyLength) {
  const std::string characters[] = {"a", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x82\xa1"};
  for (const std::string& before : characters) {
    for (const std::string& last : characters) {
      editing e;
      e.type(before + last + "\x7f");
      EXPECT_EQ(e.editor.text(), before) << before << last;
      EXPECT_EQ(e.shown(), before) << before << last;
      e.type("\x7f");
      EXPECT_EQ(e.editor.text(), "") << before << last;
    }
  }
  struct broken {
    std::string keys, left;
  };
  const broken cases[] = {
      {"a\xff\x7f", "a"},                                // a byte that never starts one
      {"a\xe2\x82\x7f", "a\xe2"},                        // a character cut short
      {"a\x80\x80\x80\x80\x7f", "a\x80\x80\x80"},        // stray continuation bytes
      {"\xc3\xa9\x80\x7f", "\xc3\xa9"},                  // one continuation too many
      {"\xc3\xa9\x80\x80\x80\x7f", "\xc3\xa9\x80\x80"},  // three too many
      {"\xc2\x9b\x7f", ""},                              // a C1 control, one '?'
      {"\xed\xa0\x80\x7f", "\xed\xa0"},                  // a surrogate is no character
  };
  for (const broken& b : cases) {
    editing e;
    e.type(b.keys);
    EXPECT_EQ(e.editor.text(), b.left);
  }
}

TEST(LineEditor, TheTerminalsOwnKeysEditAndOthersDoNothing) {
  editkeys keys;
  keys.erase = '#';
  keys.kill = '\x18';  // Ctrl-X
  keys.worderase = '\0';
  keys.endoffile = '\x01';  // Ctrl-A
  std::string drawn;
  lineeditor editor(keys, [&](std::string_view s) { drawn = s; });
  editor.open({1, 31, 50});
  for (char k : "ab\x18xy\x17\0\x15\x04z#\x7fq\x01w\n"s) editor.feed(k);
  EXPECT_EQ(editor.take(), "xqw\n");
  editor.open({1, 31, 50});
  EXPECT_EQ(editor.feed('\x01'), lineeditor::outcome::end);
}

TEST(LineEditor, ShowsTheLineInItsFieldAsPrintableText) {
  editing e;
  EXPECT_TRUE(e.drawn.empty());
  e.type("y");
  EXPECT_EQ(e.drawn.back(), std::string(cursorto(22, 22).text()) + "y" + std::string(erasetoend));
  e.type("\xc2\x9b\xffq\x7f");
  EXPECT_EQ(e.shown(), "y??");
  // The next line in the same field starts by wiping this one out.
  e.type("\n");
  e.editor.take();
  e.editor.open({22, 22, 59});
  EXPECT_EQ(e.shown(), "");
}

TEST(LineEditor, ALongLineShowsItsEndWithinTheField) {
  editing e;
  const std::string keys = std::string(57, 'a') + "bcd";
  e.type(keys);
  // 58 columns of text, the cursor in the field's last column.
  EXPECT_EQ(e.shown(), keys.substr(2));
  e.type("\x7f\x7f");
  EXPECT_EQ(e.shown(), keys.substr(0, 58));
}

// A field from any column to the screen's last shows the end of the line in
// all its columns but the last, counted in the terminal's cells: a wide
// character takes two, a combining accent none, and none is cut in half.
TEST(LineEditor, TheLineFillsItsFieldToTheLastColumnButOne) {
  const std::string characters[] = {"a", "\xc3\xa9", "\xe6\xbc\xa2", "\xf0\x9f\x98\x80",
                                    "e\xcc\x81"};
  for (const std::int16_t column : {1, 22, 78, 79, 80}) {
    const field where = fieldtoedge(22, column, 80);
    for (const std::string& c : characters) {
      const std::size_t each = cells(c);
      std::string drawn;
      lineeditor editor(editkeys{}, [&](std::string_view s) { drawn = s; });
      editor.open(where);
      std::string typed;
      for (int n = 0; n < 90; ++n) {
        for (char k : c) editor.feed(k);
        typed += c;
        const std::string start(cursorto(column, 22).text());
        ASSERT_TRUE(drawn.starts_with(start) && drawn.ends_with(erasetoend));
        const std::string shown =
            drawn.substr(start.size(), drawn.size() - start.size() - erasetoend.size());
        // As many whole characters of the end as the field holds.
        const std::size_t room = static_cast<std::size_t>(80 - column);
        const std::size_t fit = std::min(room / each, typed.size() / c.size());
        EXPECT_EQ(shown, typed.substr(typed.size() - fit * c.size())) << column << ' ' << c;
        EXPECT_LE(cells(shown), room);
      }
    }
  }
}

TEST(LineEditor, RedrawsTheFieldAsItStands) {
  editing e;
  e.type("Ann");
  const std::string last = e.drawn.back();
  e.editor.redraw();
  EXPECT_EQ(e.drawn.back(), last);
  EXPECT_EQ(e.editor.drawing(), last);
}

TEST(LineEditor, DropsKeysBeyondTheLongestLine) {
  editing e;
  e.type(std::string(lineeditor::longest + 10, 'x'));
  EXPECT_EQ(e.type("\n"), lineeditor::outcome::line);
  EXPECT_EQ(e.editor.take().size(), lineeditor::longest + 1);
}

}  // namespace
}  // namespace guts
