// Ctrl-L draws the screen again, as in less, vim and top: after another
// program has written over the table, at a question with a line half typed
// and during a pause, whose keys typed ahead still answer the next question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game.h"
#include "e2e/manners.h"
#include "e2e/terminal.h"

namespace guts::e2e {
namespace {

// Output of another program over the table, its colour left in force.
constexpr std::string_view stray = "\x1b[1;1H\x1b[31mstray output\x1b[12;30Hmore\r\n\n$ ";

std::vector<std::string> everyrow(const terminal& t) {
  std::vector<std::string> rows;
  for (int r = 1; r <= t.rows(); ++r) rows.push_back(look(t, r));
  return rows;
}

TEST(Redraw, CtrlLAtAQuestionPutsBackTheScreenAndTheLineTyped) {
  terminal t;
  startgame(t);
  seated(t);
  t.type("yx");
  ASSERT_TRUE(t.waitforrow(22, std::string(cardprompt) + "yx")) << t.screen();
  const std::vector<std::string> before = everyrow(t);
  const std::pair<int, int> cursor = t.cursor();
  t.show(stray);
  ASSERT_TRUE(t.row(1).starts_with("stray output")) << t.screen();
  t.type("\f");
  ASSERT_TRUE(t.waituntil([&] { return everyrow(t) == before && t.cursor() == cursor; }))
      << t.screen();
  EXPECT_TRUE(t.cursorvisible());
  // The line is edited on: the user stays in with the y.
  t.type("\x7f\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  EXPECT_NE(t.text(18, 25, 6), "Folded") << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

TEST(Redraw, CtrlLDuringAPausePutsBackTheScreenAndKeepsTheKeysTyped) {
  terminal t;
  startgame(t, slowtime);
  firsttable(t);
  const std::vector<std::string> before = table(t);
  t.show(stray);
  t.type("y\f");
  // Drawn again before the question comes, which redraws its rows alone.
  ASSERT_TRUE(t.waituntil([&] { return table(t) == before; })) << t.screen();
  // The y typed ahead answers the question.
  ASSERT_TRUE(t.waitforrow(22, std::string(cardprompt) + "y")) << t.screen();
  t.type("\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  EXPECT_NE(t.text(18, 25, 6), "Folded") << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

}  // namespace
}  // namespace guts::e2e
