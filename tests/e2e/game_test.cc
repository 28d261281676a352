// The real game in an 80x25 terminal, its clock fixed and its pauses made a
// hundred times shorter by faketime.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/game.h"
#include "e2e/terminal.h"
#include "support/screen.h"

namespace guts::e2e {
namespace {

// Palette indexes of the colours the game uses; the light ones are bold.
constexpr int yellowish = 3, blueish = 4, cyanish = 6, whiteish = 7;

// The rows of the name lines of seats 1 to 5.
constexpr int namerows[] = {18, 1, 5, 9, 13};

class Game : public ::testing::Test {
 protected:
  void SetUp() override { startgame(screen); }

  // The number after the dollar sign at that place.
  long long amount(int row, int column) {
    const std::string text = screen.text(row, column, 80 - column + 1);
    const std::size_t dollar = text.find('$');
    EXPECT_NE(dollar, std::string::npos) << text;
    return std::atoll(text.c_str() + dollar + 1);
  }

  // All the money on the table and in the pot.
  long long total() {
    long long sum = amount(10, 50);
    for (int row : namerows) sum += amount(row, 1);
    return sum;
  }

  // Whether the cells from that column on spell the text in that colour.
  bool shows(int row, int column, std::string_view text, int colour, bool bold) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const cell c = screen.at(row, column + static_cast<int>(i));
      if (c.text != std::string(1, text[i]) || c.colour != colour || c.bold != bold) return false;
    }
    return true;
  }

  terminal screen;
};

TEST_F(Game, AsksTheNameOnAClearedScreenInLightGray) {
  ASSERT_TRUE(screen.waitfor(nameprompt)) << screen.screen();
  EXPECT_EQ(screen.row(1), std::string(nameprompt).substr(0, nameprompt.size() - 1));
  EXPECT_TRUE(shows(1, 1, "Please", whiteish, false));
  EXPECT_EQ(screen.cursor(), std::make_pair(1, 31));
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(screen.row(r), "") << r;
}

TEST_F(Game, TheFirstTableHasEverythingInItsPlace) {
  seated(screen);
  const char* names[] = {"Ann", "Sam", "Fred", "Joe", "Englebert"};
  for (int s = 0; s < 5; ++s) {
    const std::string line = std::string(names[s]) + "  $4995";
    EXPECT_TRUE(screen.row(namerows[s]).starts_with(line)) << screen.row(namerows[s]);
    EXPECT_TRUE(shows(namerows[s], 1, line, yellowish, true)) << line;
  }
  EXPECT_TRUE(shows(10, 50, "$", yellowish, true));
  EXPECT_TRUE(shows(10, 51, "25", cyanish, true));
  EXPECT_EQ(screen.text(10, 50, 31), "$25" + std::string(28, ' '));

  // Every card takes four columns: one glyph of one column, the rank, blanks.
  if (!GUTS_CP437) {
    const std::string suits[] = {"\u2665", "\u2666", "\u2663", "\u2660"};
    for (int c = 1; c <= 17; c += 4) {
      const cell glyph = screen.at(19, c);
      EXPECT_EQ(glyph.width, 1) << c;
      EXPECT_NE(std::find(std::begin(suits), std::end(suits), glyph.text), std::end(suits))
          << "column " << c << ": " << glyph.text;
      EXPECT_EQ(screen.at(19, c + 3).text, " ") << c;
    }
    for (int row : {2, 6, 10, 14}) {
      for (int c = 1; c <= 17; c += 4) {
        for (int k = 0; k < 3; ++k) {
          const cell b = screen.at(row, c + k);
          EXPECT_EQ(b.text, "\u00e6") << row << "," << c + k;
          EXPECT_EQ(b.width, 1);
          EXPECT_EQ(b.colour, blueish);
          EXPECT_TRUE(b.bold);
        }
      }
    }
  }
  // A computer seat's status field is empty or says it folded.
  for (int row : {1, 5, 9, 13}) {
    const std::string status = screen.text(row, 25, 56);
    EXPECT_TRUE(status == std::string(56, ' ') || (status == "Folded" + std::string(50, ' ') &&
                                                   shows(row, 25, "Folded", whiteish, true)))
        << screen.row(row);
  }
  // The user's hand is described in the status field.
  EXPECT_TRUE(screen.at(18, 25).bold);
  EXPECT_EQ(screen.at(18, 25).colour, whiteish);
  EXPECT_TRUE(screen.row(22).starts_with(cardprompt.substr(0, cardprompt.size() - 1)));
  EXPECT_EQ(screen.cursor(), std::make_pair(22, 22));
}

TEST(GameClock, PicksTheDeal) {
  // At 12:00:00 on 2026-12-22 the start throws away 2684 numbers, and the
  // user is dealt these cards. The clock runs slower here, so that a start
  // delayed by a busy machine still reads that second.
  terminal slow;
  startgame(slow, carefultime);
  ASSERT_TRUE(slow.waitfor(nameprompt));
  slow.type("Ann\r");
  ASSERT_TRUE(slow.waitforrow(22, cardprompt)) << slow.screen();
  EXPECT_EQ(slow.row(19),
            GUTS_CP437 ? slow.row(19) : "\u266310 \u26665  \u26604  \u26663  \u26652");
  EXPECT_EQ(slow.text(18, 25, 10), "Pair - 10 ");
}

TEST_F(Game, FoldingEndsTheRoundAndNEndsTheGame) {
  seated(screen);
  screen.type("n\r");
  ASSERT_TRUE(screen.waitforrow(23, handprompt)) << screen.screen();
  EXPECT_TRUE(shows(18, 25, "Folded", whiteish, true));
  EXPECT_EQ(screen.text(18, 25, 56),
            "Folded" + std::string(50, ' '));  // the description is wiped out
  EXPECT_TRUE(shows(23, 1, "Another", yellowish, true));
  const std::string message = screen.row(21);
  EXPECT_TRUE(message.ends_with(" is the winner.") || message == "Re-deal...") << message;
  // Each computer seat's status field says it folded or describes its hand.
  for (int row : {1, 5, 9, 13}) EXPECT_NE(screen.at(row, 25).text, " ") << row;
  std::vector<std::string> table;
  for (int r = 1; r <= 23; ++r) table.push_back(screen.row(r));
  screen.type("n\r");
  EXPECT_EQ(screen.waitexit(), 0);
  // The last table stays on the screen, with the answer echoed after the question.
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(screen.row(r), table[r - 1]) << r;
  EXPECT_EQ(screen.row(23), std::string(handprompt) + "n");
}

TEST_F(Game, ASecondRoundStartsWithAllTheMoneyOnTheTable) {
  seated(screen);
  screen.type("y\r");
  ASSERT_TRUE(screen.waitforrow(23, handprompt)) << screen.screen();
  screen.type("y\r");
  // The second table: the closing question is gone, the card question back.
  ASSERT_TRUE(screen.waitforrow(22, cardprompt)) << screen.screen();
  EXPECT_EQ(screen.row(23), "");
  EXPECT_EQ(total(), 25000) << screen.screen();
  screen.type("n\r");
  ASSERT_TRUE(screen.waitforrow(23, handprompt)) << screen.screen();
  screen.type("n\r");
  EXPECT_EQ(screen.waitexit(), 0);
}

TEST_F(Game, EndOfInputAtTheNamePromptEndsAtOnce) {
  ASSERT_TRUE(screen.waitfor(nameprompt));
  screen.endinput();
  EXPECT_EQ(screen.waitexit(), 0);
  EXPECT_EQ(screen.row(2), "");
}

TEST_F(Game, EndOfInputAtTheCardPromptEndsAtOnce) {
  seated(screen);
  screen.endinput();
  EXPECT_EQ(screen.waitexit(), 0);
  EXPECT_EQ(screen.row(23), "");
}

TEST_F(Game, EndOfInputAtTheHandPromptEndsAtOnce) {
  seated(screen);
  screen.type("n\r");
  ASSERT_TRUE(screen.waitforrow(23, handprompt));
  screen.endinput();
  EXPECT_EQ(screen.waitexit(), 0);
}

}  // namespace
}  // namespace guts::e2e
