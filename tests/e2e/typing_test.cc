// Typing at the real game in a terminal: what a line leaves over answers the
// next questions and shows at each, a key the field has no use for does
// nothing however many bytes it sends or however a slow link splits them,
// escape strings pasted, characters two columns wide, and a control key in a
// name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "e2e/game.h"
#include "e2e/terminal.h"
#include "support/screen.h"
#include "table/layouts.h"
#include "terminal/anscolor.h"

namespace guts::e2e {
namespace {

// The user's fold, as the table marks it; a user still in never shows it.
const std::string userfold =
    std::string(white) + "Folded" + std::string(wideplaces.foldblanks, ' ');

// Where the letters of two rounds' answers are typed: after the name on its
// line, or on the first question's line. Either way each question takes the
// next letter and its row shows what it took: the typed line where it was
// typed, the one letter where it was left over, never a line of before.
struct leftover {
  const char* name;
  std::string nameline;  // typed at the name prompt
  std::string cardline;  // typed at the first question, if anything
};

void PrintTo(const leftover& l, std::ostream* os) {
  *os << l.name;
}

class Leftovers : public ::testing::TestWithParam<leftover> {};

// What the fields of the two questions were drawn with, in order, each
// drawing once: the row and the text.
std::vector<std::pair<int, std::string>> fielddrawings(const std::string& transcript) {
  std::vector<std::pair<int, std::string>> drawn;
  for (std::size_t at = 0; at < transcript.size(); ++at) {
    for (int row : {22, 23}) {
      // Both questions are 21 columns long.
      const std::string move(cursorto(22, static_cast<std::int16_t>(row)).text());
      if (transcript.compare(at, move.size(), move) != 0) continue;
      const std::size_t text = at + move.size();
      const std::size_t end = transcript.find(erasetoend, text);
      if (end == std::string::npos || transcript.find('\x1b', text) != end) continue;
      const std::pair<int, std::string> d{row, transcript.substr(text, end - text)};
      if (drawn.empty() || drawn.back() != d) drawn.push_back(d);
    }
  }
  return drawn;
}

TEST_P(Leftovers, AnswerTheNextQuestionsAndShowWhereTheyAreTaken) {
  const leftover& l = GetParam();
  terminal t;
  startgame(t);
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  t.type(l.nameline);
  // Typed at the first question once it waits there; answers typed ahead
  // with the name do not wait for it, and the game may be over before its
  // row is looked at (the transcript shows what each question drew).
  if (!l.cardline.empty()) {
    ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
    t.type(l.cardline);
  }
  EXPECT_EQ(t.waitexit(), 0);
  // The first question's row shows the line while it is typed there; every
  // later question shows the one letter it took, and nothing of before.
  std::vector<std::pair<int, std::string>> expected;
  const std::string typed = l.cardline.substr(0, l.cardline.find('\r'));
  for (std::size_t n = 1; n <= typed.size(); ++n) expected.emplace_back(22, typed.substr(0, n));
  if (typed.empty()) expected.emplace_back(22, "y");
  for (const auto& d : {std::pair{23, "Y"}, std::pair{22, "y"}, std::pair{23, "n"}})
    expected.emplace_back(d.first, d.second);
  EXPECT_EQ(fielddrawings(t.transcript()), expected);
  EXPECT_EQ(t.row(23), std::string(handprompt) + "n") << t.screen();
  EXPECT_EQ(t.transcript().find(userfold), std::string::npos) << "y kept the user in";
  EXPECT_NE(t.screen().find("after 2 rounds"), std::string::npos) << t.screen();
}

INSTANTIATE_TEST_SUITE_P(Typing, Leftovers,
                         ::testing::Values(leftover{"AfterTheName", "Ann yYyn\r", ""},
                                           leftover{"AtTheFirstQuestion", "Ann\r", "yYyn\r"},
                                           leftover{"WithBlanks", "Ann\r", "y  Y  y n \r"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts a game and names the user, as typed.
void started(terminal& t, std::string_view typed = "Ann\r") {
  startgame(t);
  seated(t, typed);
}

// An arrow key is one key, which the field has no use for: Up and Enter at
// the first question answer nothing, as Enter alone does, and no byte of
// the arrow answers a question later. Nor does the Esc key alone, the y
// typed after it counts, once the wait for the rest of a key is over.
TEST(Typing, AnArrowKeyAndEnterAnswerNothingNorDoesEscAlone) {
  terminal t;
  started(t);
  const std::uint64_t before = t.bytesread();
  t.type("\x1b[A\r");
  ASSERT_TRUE(t.waituntil([&] { return t.bytesread() >= before + 4; }));
  t.type("\x1b");
  ASSERT_TRUE(t.waituntil([&] { return t.bytesread() >= before + 5; }));
  t.settle(milliseconds(500));
  t.type("y");
  ASSERT_TRUE(t.waitforrow(22, std::string(cardprompt) + "y")) << t.screen();
  EXPECT_EQ(t.row(23), "") << t.screen();
  t.type("\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_EQ(t.transcript().find(userfold), std::string::npos) << "y kept the user in";
  EXPECT_NE(t.screen().find("after 1 round"), std::string::npos) << t.screen();
}

// The real clock, the pauses a quarter of their length: the game's wait for
// the rest of a key is as long as the user's.
std::vector<std::string> realpace() {
  return fakedclock("@2026-12-22 12:00:00");
}

// Types the pieces one by one, each once the game has read the one before,
// as separate reads, a real pause after each.
void typeapart(terminal& t, const std::vector<std::string>& pieces, milliseconds gap) {
  for (const std::string& piece : pieces) {
    const std::uint64_t before = t.bytesread();
    t.type(piece);
    ASSERT_TRUE(t.waituntil([&] { return t.bytesread() >= before + piece.size(); }));
    t.settle(gap);
  }
}

// A title (an OSC) and a terminal's answer (a DCS) pasted into the name, each
// split across reads, even just after its Esc or inside its ST: neither
// leaves a byte in the name.
TEST(Typing, EscapeStringsPastedIntoTheNameDoNothingEvenSplit) {
  terminal t;
  t.start({GUTS_BINARY, "--fast"}, realpace());
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  typeapart(t, {"A", "\x1b", "]0;ti", "tle\a", "n\x1bP1$r", "0;1m\x1b", "\\n\r"}, milliseconds(20));
  ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  EXPECT_EQ(t.row(18).substr(0, 11), "Ann  $4995 ") << t.screen();
  t.type("n\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_NE(t.screen().find("\nAnn leaves the table with $4,995 after 1 round (-5); deal "),
            std::string::npos)
      << t.screen();
}

// An arrow key whose bytes a slow link splits, Esc and then [A a tenth of a
// second later, is one key still: nothing of it shows or answers.
TEST(Typing, AnArrowKeySplitByASlowLinkIsOneKey) {
  terminal t;
  t.start({GUTS_BINARY, "--fast"}, realpace());
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  t.type("Ann\r");
  ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
  typeapart(t, {"\x1b", "[A", "y"}, milliseconds(100));
  ASSERT_TRUE(t.waitforrow(22, std::string(cardprompt) + "y")) << t.screen();
  EXPECT_EQ(t.row(22), std::string(cardprompt) + "y") << t.screen();
  t.type("\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  EXPECT_NE(t.text(18, 25, 6), "Folded") << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

// Each key typed before a y leaves the y alone in the field, where
// Backspace takes it: no byte of the key shows, none is read.
TEST(Typing, AKeyTheFieldHasNoUseForDoesNothing) {
  struct key {
    const char* what;
    std::string bytes;
  };
  const key keys[] = {
      {"Up", "\x1b[A"},
      {"Ctrl-Right", "\x1b[1;5C"},
      {"F5", "\x1b[15~"},
      {"Shift-F5", "\x1b[15;2~"},
      {"F1 as SS3", "\x1bOP"},
      {"Home as SS3", "\x1bOH"},
      {"F1 on the Linux console", "\x1b[[A"},
      {"Alt-n", "\x1bn"},
      {"Alt-e-acute", "\x1b\xc3\xa9"},
      {"Esc and then Enter", "\x1b\r"},
      {"Ctrl-S", "\x13"},
      {"Ctrl-Q", "\x11"},
      {"Ctrl-V", "\x16"},
      // Enter after it is a line end still, a line that answers nothing.
      {"Ctrl-V and then Enter", "\x16\r"},
      {"Tab", "\t"},
      {"Ctrl-X", "\x18"},
      {"Ctrl-@", std::string(1, '\0')},
  };
  terminal t;
  started(t);
  const std::string prompt(cardprompt);
  const auto atcolumn = [&](std::size_t n) {
    return t.cursor() == std::make_pair(22, static_cast<int>(prompt.size() + n) + 1);
  };
  for (const key& k : keys) {
    t.type(k.bytes + "y");
    ASSERT_TRUE(t.waituntil([&] { return t.row(22) == prompt + "y" && atcolumn(1); }))
        << k.what << ":\n"
        << t.screen();
    t.type("\x7f");
    ASSERT_TRUE(t.waituntil([&] { return t.row(22) + " " == prompt && atcolumn(0); }))
        << k.what << ":\n"
        << t.screen();
  }
  t.type("y\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_EQ(t.transcript().find(userfold), std::string::npos) << "y kept the user in";
}

// Characters two columns wide fill the field to its last column but one,
// never the next row, and the field erased leaves no cell of them.
TEST(Typing, WideCharactersStayInTheirFieldAndGoWhenErased) {
  const std::string wide = "\xe6\xbc\xa2";  // U+6F22, two columns
  terminal t;
  started(t);
  const int start = static_cast<int>(cardprompt.size()) + 1;
  std::string keys;
  for (int n = 0; n < 40; ++n) keys += wide;
  t.type(keys);
  // Of 80 columns the 58 from column 22 to 79 hold 29 of them.
  std::string shown;
  for (int n = 0; n < 29; ++n) shown += wide;
  // The row shows the 29 as soon as they are typed, while the rest still
  // arrive and the cursor moves on: wait for the last of them.
  ASSERT_TRUE(t.waituntil([&] {
    return t.row(22) == std::string(cardprompt) + shown &&
           t.cursor() == std::make_pair(22, start + 58);
  })) << t.screen();
  EXPECT_EQ(t.row(23), "") << t.screen();
  EXPECT_EQ(t.scrolled(), 0);
  t.type("\x15" + wide + wide + "\x7f");
  ASSERT_TRUE(t.waituntil([&] { return t.row(22) == std::string(cardprompt) + wide; }))
      << t.screen();
  EXPECT_EQ(t.row(23), "") << t.screen();
  EXPECT_EQ(t.cursor(), std::make_pair(22, start + 2));
  t.type("\x7fn\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

// Control keys typed in a name do nothing: Ctrl-@ and Ctrl-S before it
// leave the name as typed, on its line and in the summary line.
TEST(Typing, AControlKeyInTheNameDoesNothing) {
  terminal t;
  started(t, std::string("\0\x13Gus\r", 6));
  EXPECT_EQ(t.row(18).substr(0, 11), "Gus  $4995 ") << t.screen();
  t.type("n\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
  EXPECT_NE(t.screen().find("\nGus leaves the table with $4,995 after 1 round (-5); deal "),
            std::string::npos)
      << t.screen();
}

}  // namespace
}  // namespace guts::e2e
