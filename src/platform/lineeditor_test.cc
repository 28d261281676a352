#include "platform/lineeditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/anscolor.h"

namespace guts {
namespace {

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
      {"Ctrl-D after some text", "ab\x04", "ab"},
      {"controls are kept", "\x1b[A\t\n", "\x1b[A\t\n"},
  };
  for (const typed& c : cases) {
    editing e;
    EXPECT_EQ(e.type(c.keys), lineeditor::outcome::line) << c.what;
    EXPECT_EQ(e.editor.take(), c.line) << c.what;
    EXPECT_EQ(e.editor.text(), "") << c.what;
  }
}

TEST(LineEditor, CtrlDOnAnEmptyLineIsTheEndOfTheInput) {
  editing e;
  EXPECT_EQ(e.type("ab\x15\x04"), lineeditor::outcome::end);
}

TEST(LineEditor, TheTerminalsOwnKeysEditAndADisabledOneIsText) {
  editkeys keys;
  keys.kill = '\x18';  // Ctrl-X
  keys.worderase = '\0';
  std::string drawn;
  lineeditor editor(keys, [&](std::string_view s) { drawn = s; });
  editor.open({1, 31, 50});
  for (char k : std::string("ab\x18"
                            "cd\x17\0\n",
                            8))
    editor.feed(k);
  EXPECT_EQ(editor.take(), std::string("cd\x17\0\n", 5));
}

TEST(LineEditor, ShowsTheLineInItsFieldAsPrintableText) {
  editing e;
  EXPECT_TRUE(e.drawn.empty());
  e.type("y");
  EXPECT_EQ(e.drawn.back(), std::string(cursorto(22, 22).text()) + "y" + std::string(erasetoend));
  e.type("\x1b[Ae\x7f");
  EXPECT_EQ(e.shown(), "y?[A");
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
