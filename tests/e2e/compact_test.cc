// The compact table: a window of at least 40x18 that is narrower than 80
// columns or shorter than 23 rows gets the table laid out in 40 columns,
// with everything the wide one shows, in its colours; a resize across the
// line draws the screen anew in the other layout, at a question with its
// field and during a pause, and after a stop.
#include <gtest/gtest.h>
#include <signal.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "e2e/game.h"
#include "e2e/manners.h"
#include "e2e/terminal.h"

namespace guts::e2e {
namespace {

constexpr std::string_view longname = "Bartholomew-Johnso1";  // 19 bytes

// Deal 58 in ASCII with the odds: every computer seat folds, the user stays
// in alone, and two come back against a straight of six cards.
const std::vector<std::string> deal58question = {
    "Sam  $4995",
    "### ### ### ### ###",
    "Folded",
    "Fred  $4995",
    "### ### ### ### ###",
    "Folded",
    "Joe  $4995",
    "### ### ### ### ###        $25",
    "Folded",
    "Englebert  $4995",
    "### ### ### ### ###",
    "Folded",
    "Bartholomew-Johnso1  $4995",
    "sA  c6  d5  s4  h2",
    "Pair - A",
    "Staying in wins 46% of the time, worth",
    "-$2 against folding.",
    " Another card (y,N)?",
};
const std::vector<std::string> deal58showdown = {
    "Sam  $4995",
    "hA  hK  sQ  s3  s2",
    "Folded",
    "Fred  $4995",
    "sK  h9  s7  h7  c5  c10",
    "Three of a kind - 7",
    "Joe  $4995",
    "dA  cJ  d8  d7  d6         $25",
    "Folded",
    "Englebert  $4995",
    "dK  h5  s5  h4  c2  cA",
    "Three of a kind - 5",
    "Bartholomew-Johnso1  $4995",
    "sA  c6  d5  s4  h2  c3",
    "Straight - 7   high",
    "Bartholomew-Johnso1 is the winner.",
    "",
    "Another hand? (Y,N):",
};
// Deal 25 in the Unicode glyphs, the user folding: nobody is in.
const std::vector<std::string> deal25question = {
    "Sam  $4995",
    "æææ æææ æææ æææ æææ",
    "Folded",
    "Fred  $4995",
    "æææ æææ æææ æææ æææ",
    "Folded",
    "Joe  $4995",
    "æææ æææ æææ æææ æææ        $25",
    "Folded",
    "Englebert  $4995",
    "æææ æææ æææ æææ æææ",
    "Folded",
    "Bartholomew-Johnso1  $4995",
    "♥K  ♥Q  ♣J  ♣9  ♠2",
    "Straight - K   high",
    "",
    "",
    " Another card (y,N)?",
};
const std::vector<std::string> deal25showdown = {
    "Sam  $4995",
    "♠K  ♠10 ♦9  ♠8  ♠4",
    "Folded",
    "Fred  $4995",
    "♥A  ♦K  ♣K  ♦J  ♥8",
    "Folded",
    "Joe  $4995",
    "♦10 ♣8  ♥5  ♥3  ♦2         $25",
    "Folded",
    "Englebert  $4995",
    "♣A  ♦Q  ♥9  ♠6  ♥2",
    "Folded",
    "Bartholomew-Johnso1  $4995",
    "♥K  ♥Q  ♣J  ♣9  ♠2",
    "Folded",
    "Re-deal...",
    "",
    "Another hand? (Y,N):",
};

// The rows of the whole screen, trailing blanks dropped.
std::vector<std::string> rowsof(const terminal& t) {
  std::vector<std::string> rows;
  for (int r = 1; r <= t.rows(); ++r) rows.push_back(t.row(r));
  return rows;
}

// The compact table's 18 rows, and every row below them empty.
std::vector<std::string> compact(std::vector<std::string> table, int rows) {
  table.resize(static_cast<std::size_t>(rows));
  return table;
}

struct window {
  int rows, columns;
  std::vector<std::string> options;
  std::string answer;
  const std::vector<std::string>* question;
  const std::vector<std::string>* showdown;
  int ground = 0;  // the background's palette index; -1 the terminal's own
};

void PrintTo(const window& w, std::ostream* os) {
  *os << w.columns << 'x' << w.rows;
}

class Windows : public ::testing::TestWithParam<window> {};

// At the question and at the showdown: every seat whole, its cards as they
// lie, the odds wrapped at a blank, the messages, the question with the
// cursor in its field, nothing beyond column 40 and every cell on black, or
// on the terminal's own background when asked.
TEST_P(Windows, DrawTheCompactTable) {
  const window& w = GetParam();
  terminal t(w.rows, w.columns);
  std::vector<std::string> argv = {GUTS_BINARY, "--fast"};
  argv.insert(argv.end(), w.options.begin(), w.options.end());
  t.start(argv, fakedclock(pinnedtime));
  ASSERT_TRUE(t.waitforrow(1, nameprompt)) << t.screen();
  t.type(std::string(longname) + "\r");
  ASSERT_TRUE(t.waitforrow(18, cardprompt)) << t.screen();
  EXPECT_EQ(rowsof(t), compact(*w.question, w.rows));
  EXPECT_EQ(t.cursor(), std::make_pair(18, 22));
  for (int r = 1; r <= 18; ++r)
    for (int c = 1; c <= 40; ++c) EXPECT_EQ(t.at(r, c).background, w.ground) << r << ',' << c;
  // A long line shows its end within the columns, the cursor in the last.
  t.type(std::string(30, 'x'));
  ASSERT_TRUE(t.waituntil([&] {
    return t.row(18) == std::string(cardprompt) + std::string(18, 'x') &&
           t.cursor() == std::make_pair(18, 40);
  })) << t.screen();
  t.type(std::string(30, '\x7f') + w.answer + "\r");
  ASSERT_TRUE(t.waitforrow(18, handprompt)) << t.screen();
  EXPECT_EQ(rowsof(t), compact(*w.showdown, w.rows));
  EXPECT_EQ(t.cursor(), std::make_pair(18, 22));
  // Each comeback wipes out the odds under it and the tail of the one
  // before within the columns.
  if (w.answer == "y") {
    const std::regex comeback(
        "\x1b\\[16;1H\x1b\\[K\x1b\\[17;1H\x1b\\[K\x1b\\[16;1H\x1b\\[[0-9;]*mEnglebert will "
        "keep him honest\\. {8}\x1b");
    EXPECT_TRUE(std::regex_search(t.transcript(), comeback));
  }
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

const std::vector<std::string> showingall = {"--deal", "58", "-g", "ascii", "--odds"};
// A re-deal on the terminal's own background, in the Unicode glyphs
// whatever the build's own.
const std::vector<std::string> redealing = {"--deal", "25", "-b", "terminal", "-g", "unicode"};

INSTANTIATE_TEST_SUITE_P(
    Compact, Windows,
    ::testing::Values(window{18, 40, showingall, "y", &deal58question, &deal58showdown},
                      window{20, 40, showingall, "y", &deal58question, &deal58showdown},
                      window{24, 40, showingall, "y", &deal58question, &deal58showdown},
                      window{30, 50, showingall, "y", &deal58question, &deal58showdown},
                      window{23, 79, showingall, "y", &deal58question, &deal58showdown},
                      window{18, 40, redealing, "n", &deal25question, &deal25showdown, -1}),
    [](const auto& info) {
      return std::to_string(info.param.columns) + "x" + std::to_string(info.param.rows) +
             (info.param.answer == "y" ? "" : "Redeal");
    });

// Interrupted at a question, the game leaves the cursor on the row below
// the table it shows, whatever the window's height: below the compact one
// after a resize from the wide one.
TEST(Compact, AnInterruptedGameLeavesTheCursorBelowTheTable) {
  terminal t(25, 80);
  t.start({GUTS_BINARY, "--deal", "58"}, fakedclock(pinnedtime));
  seated(t);
  t.resize(30, 50);
  ASSERT_TRUE(t.waitforrow(18, cardprompt)) << t.screen();
  t.type("\x03");
  EXPECT_EQ(t.waitexit(), 128 + SIGINT);
  EXPECT_EQ(t.cursor(), std::make_pair(19, 1));
}

// Each place of the wide table and where the compact one has it: row and
// column in each, and its length.
struct place {
  int widerow, widecolumn, compactrow, compactcolumn, length;
};
constexpr place places[] = {
    {1, 1, 1, 1, 10},   {2, 1, 2, 1, 20},   {1, 25, 3, 1, 6},    // Sam
    {5, 1, 4, 1, 10},   {6, 1, 5, 1, 20},   {5, 25, 6, 1, 6},    // Fred
    {9, 1, 7, 1, 10},   {10, 1, 8, 1, 20},  {9, 25, 9, 1, 6},    // Joe
    {13, 1, 10, 1, 16}, {14, 1, 11, 1, 20}, {13, 25, 12, 1, 6},  // Englebert
    {18, 1, 13, 1, 10}, {19, 1, 14, 1, 20}, {18, 25, 15, 1, 8},  // Ann
    {10, 50, 8, 28, 3},                                          // the pot
    {20, 1, 16, 1, 38},                                          // the odds
    {22, 1, 18, 1, 23},                                          // the question and "yx"
};

// The table's places as they look in a window.
std::vector<std::string> placeslook(const terminal& t, bool wide) {
  std::vector<std::string> all;
  for (const place& p : places)
    all.push_back(wide ? looks(t, p.widerow, p.widecolumn, p.length)
                       : looks(t, p.compactrow, p.compactcolumn, p.length));
  return all;
}

// The wide table's rows 1 to 25 in their 80 columns, as they look.
std::vector<std::string> widelook(const terminal& t) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 25; ++r) rows.push_back(looks(t, r, 1, 80));
  return rows;
}

// Deal 58 with the odds, wide, at the card question with "yx" typed, in the
// Unicode glyphs the tests' rows spell, whatever the build's default.
void typedyx(terminal& t) {
  t.start({GUTS_BINARY, "--deal", "58", "--odds", "--fast", "-g", "unicode"},
          fakedclock(pinnedtime));
  seated(t);
  t.type("yx");
  ASSERT_TRUE(t.waitforrow(22, std::string(cardprompt) + "yx")) << t.screen();
}

// Narrowed at a question with an answer typed, the screen is drawn anew in
// the compact layout, every place as the wide table had it, the answer in
// the field with the cursor after it; widened again while the game is
// stopped, it is the wide table cell by cell once the game goes on, and the
// line is edited on as before.
TEST(Compact, AResizeAcrossEightyColumnsAtAQuestionRedrawsInTheOtherLayout) {
  terminal t(25, 80);
  ASSERT_NO_FATAL_FAILURE(typedyx(t));
  const std::vector<std::string> before = widelook(t), wide = placeslook(t, true);
  const std::pair<int, int> cursor = t.cursor();

  t.resize(18, 40);
  // The window's own shrink keeps the cursor's row: the question on row 18
  // before the game draws anew, with the wide table's "Folded" on row 1.
  ASSERT_TRUE(t.waituntil([&] {
    return t.row(1) == "Sam  $4995" && t.row(18) == std::string(cardprompt) + "yx" &&
           t.cursor() == std::make_pair(18, 24) && t.cursorvisible();
  })) << t.screen();
  EXPECT_EQ(placeslook(t, false), wide) << t.screen();
  EXPECT_EQ(t.row(17), "-$2 against folding.");
  // The field ends at the compact table's last column.
  t.type(std::string(20, 'z'));
  ASSERT_TRUE(t.waituntil([&] {
    return t.row(18) == std::string(cardprompt) + std::string(18, 'z') &&
           t.cursor() == std::make_pair(18, 40);
  })) << t.screen();
  t.type(std::string(20, '\x7f'));
  ASSERT_TRUE(t.waitforrow(18, std::string(cardprompt) + "yx")) << t.screen();

  t.type("\x1a");
  ASSERT_TRUE(t.waituntil([&] { return t.state() == 'T'; })) << "not stopped";
  t.resize(30, 100);
  t.show("fg\r\nguts\r\n");
  t.signal(SIGCONT);
  ASSERT_TRUE(t.waituntil([&] {
    return widelook(t) == before && t.cursor() == cursor && t.cursorvisible();
  })) << t.screen();
  t.type("\x7f\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  EXPECT_EQ(t.text(18, 25, 8), "Straight") << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

// Widened in the pause after a comeback, the wide table shows the odds, the
// question answered and the comeback where it has them; narrowed again, the
// showdown is the compact one; widened at the last question, it is the
// screen of the same game played wide all along.
TEST(Compact, AResizeDuringAPauseRedrawsWhatTheRoundHasShown) {
  // The Unicode glyphs whatever the build's own.
  const std::vector<std::string> argv = {GUTS_BINARY, "--deal", "58",     "--odds",
                                         "--fast",    "-g",     "unicode"};
  terminal all(25, 80);
  all.start(argv, fakedclock(pinnedtime));
  seated(all);
  all.type("y\r");
  ASSERT_TRUE(all.waitforrow(23, handprompt)) << all.screen();
  const std::vector<std::string> played = widelook(all);
  all.type("n\r");
  EXPECT_EQ(all.waitexit(), 0);

  // The comebacks' pauses at the clock's own pace: half a second each.
  terminal t(20, 40);
  t.start(argv, fakedclock("@2026-12-22 12:00:00"));
  ASSERT_TRUE(t.waitforrow(1, nameprompt)) << t.screen();
  t.type("Ann\r");
  ASSERT_TRUE(t.waitforrow(18, cardprompt)) << t.screen();
  t.type("y\r");
  ASSERT_TRUE(t.waitforrow(16, "Fred will keep him honest.")) << t.screen();
  t.resize(25, 80);
  ASSERT_TRUE(t.waituntil([&] {
    return t.row(21).ends_with(" will keep him honest.") &&
           t.row(20).starts_with("Staying in wins") && t.row(22) == std::string(cardprompt) + "y";
  })) << t.screen();
  EXPECT_EQ(t.row(1), "Sam  $4995              Folded") << t.screen();
  t.resize(20, 40);
  ASSERT_TRUE(t.waitforrow(18, handprompt)) << t.screen();
  EXPECT_EQ(t.row(16), "Ann is the winner.");
  EXPECT_EQ(t.row(14), "♠A  ♣6  ♦5  ♠4  ♥2  ♣3");
  t.resize(25, 80);
  t.waituntil([&] { return widelook(t) == played; });
  EXPECT_EQ(widelook(t), played);
  EXPECT_EQ(t.cursor(), std::make_pair(23, 22));
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

// Resized among the three layouts at a question with an answer typed: the
// short table where only it fits, then the compact, the short again and the
// wide, each drawn anew with the answer in the question's field and the
// cursor after it; the wide one cell by cell as it was.
TEST(Compact, ResizesMoveAmongTheThreeLayoutsBothWays) {
  terminal t(25, 80);
  ASSERT_NO_FATAL_FAILURE(typedyx(t));
  const std::vector<std::string> before = widelook(t);
  const std::pair<int, int> cursor = t.cursor();
  const auto shortdrawn = [&] {
    return t.waituntil([&] {
      return t.row(1) == "Sam  $4995" && t.row(2) == "æææ æææ æææ æææ æææ      Folded" &&
             t.row(5).starts_with("Joe  $4995") && t.text(5, 40, 3) == "$25" &&
             t.row(11) == "Staying in wins 46% of the time, worth -$2 against folding." &&
             t.row(13) == std::string(cardprompt) + "yx" && t.cursor() == std::make_pair(13, 24);
    });
  };
  const auto compactdrawn = [&] {
    return t.waituntil([&] {
      return t.row(1) == "Sam  $4995" && t.row(3) == "Folded" &&
             t.row(18) == std::string(cardprompt) + "yx" && t.cursor() == std::make_pair(18, 24);
    });
  };
  t.resize(16, 100);
  ASSERT_TRUE(shortdrawn()) << t.screen();
  EXPECT_EQ(t.row(10), "♠A  ♣6  ♦5  ♠4  ♥2       Pair - A") << t.screen();
  EXPECT_EQ(t.row(14), "");
  t.resize(18, 45);
  ASSERT_TRUE(compactdrawn()) << t.screen();
  t.resize(14, 60);
  ASSERT_TRUE(shortdrawn()) << t.screen();
  t.resize(25, 80);
  ASSERT_TRUE(t.waituntil([&] { return widelook(t) == before && t.cursor() == cursor; }))
      << t.screen();
  t.type("\x7f\r");
  ASSERT_TRUE(t.waitforrow(23, handprompt)) << t.screen();
  t.type("n\r");
  EXPECT_EQ(t.waitexit(), 0);
}

}  // namespace
}  // namespace guts::e2e
