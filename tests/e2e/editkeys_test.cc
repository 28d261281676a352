// The keys that edit a line at a question are the ones the terminal's
// settings name, as `stty erase`, `stty kill` and `stty werase` set them:
// the defaults erase a character, the line and a word, and with other keys
// named the default ones do nothing. Ctrl-D ends the input on an empty line
// alone.
#include <gtest/gtest.h>
#include <termios.h>

#include <string>
#include <vector>

#include "e2e/game.h"
#include "e2e/manners.h"
#include "e2e/terminal.h"

namespace guts::e2e {
namespace {

// The three editing keys as the terminal names them.
struct keys {
  const char* name;
  char erase;
  char kill;
  char worderase;
};

void PrintTo(const keys& k, std::ostream* os) {
  *os << k.name;
}

class EditKeys : public ::testing::TestWithParam<keys> {};

// Words typed and edited at the card question, each step's field checked:
// a word erased leaves the word before it, a line killed leaves nothing.
TEST_P(EditKeys, AreTheTerminals) {
  const keys& k = GetParam();
  terminal t;
  launch how;
  how.stty = [&](termios& s) {
    s.c_cc[VERASE] = static_cast<cc_t>(k.erase);
    s.c_cc[VKILL] = static_cast<cc_t>(k.kill);
    s.c_cc[VWERASE] = static_cast<cc_t>(k.worderase);
  };
  t.start({GUTS_BINARY}, fakedclock(pinnedtime), how);
  seated(t);
  const std::string prompt(cardprompt);
  // The keys of the other set, typed where they edit nothing: control keys
  // the field has no use for, which do nothing.
  const bool defaults = k.erase == '\x7f';
  struct step {
    std::string typed;
    std::string shown;
  };
  const std::vector<step> steps = {
      {"n yes", "n yes"},
      {{k.worderase}, "n "},
      {"no", "n no"},
      {{k.kill}, ""},
      {"yx", "yx"},
      {{k.erase}, "y"},
      {defaults ? "\x18\x02" : "\x15\x17", "y"},
      {{k.erase}, ""},
      {"y", "y"},
  };
  for (const auto& [typed, shown] : steps) {
    t.type(typed);
    ASSERT_TRUE(t.waituntil([&, shown = shown] {
      return t.row(22) == trimmed(prompt + shown) &&
             t.cursor().second == static_cast<int>(prompt.size() + shown.size()) + 1;
    })) << "after "
        << testing::PrintToString(typed) << ":\n"
        << t.row(22);
  }
  // The y left is the answer: the user stays in.
  t.type("\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  EXPECT_NE(t.text(18, 25, 6), "Folded") << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_TRUE(same(t.settings(), t.found()));
}

// What the field shows is what the game reads: Ctrl-D after some text
// would hand it on without a line end, so it does nothing there, and on a
// field emptied it ends the input.
TEST(EndOfFileKey, DoesNothingAfterSomeText) {
  terminal t;
  t.start({GUTS_BINARY}, fakedclock(pinnedtime));
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  t.type("Abc\x04x");
  ASSERT_TRUE(t.waitfor(std::string(nameprompt) + "Abcx")) << t.screen();
  t.type("\r");
  ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  EXPECT_EQ(t.row(18).substr(0, 6), "Abcx  ") << t.screen();
  t.type("y\x04\x7f\x04");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_EQ(t.screen().find(handprompt), std::string::npos) << "the y answered\n" << t.screen();
  EXPECT_TRUE(same(t.settings(), t.found()));
}

INSTANTIATE_TEST_SUITE_P(Manners, EditKeys,
                         ::testing::Values(keys{"Defaults", '\x7f', '\x15', '\x17'},
                                           keys{"Others", '#', '\x18', '\x02'}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace guts::e2e
