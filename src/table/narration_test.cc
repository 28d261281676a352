#include "table/narration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/glyphs.h"
#include "state/game.h"
#include "support/capture.h"
#include "support/freshgame.h"
#include "table/display.h"

namespace guts {
namespace {

using testing::capture;

std::vector<std::string> heard;

void listen(std::string_view line) {
  heard.emplace_back(line);
}

// The narration alone in force, and what it said since.
class Narration : public testing::freshgame {
 protected:
  void SetUp() override {
    freshgame::SetUp();
    seat();
    heard.clear();
    old_ = showviews({false, listen});
    // The words of a UTF-8 game, whatever set the build takes by default.
    glyphs_ = currentglyphs();
    useglyphs(glyphset::unicode);
  }
  void TearDown() override {
    showviews(old_);
    useglyphs(glyphs_);
    freshgame::TearDown();
  }

 private:
  glyphset glyphs_ = glyphset::unicode;
  views old_;
};

TEST(Words, CardsAndKeyCards) {
  struct spoken {
    std::int16_t value, suit;
    const char* words;
  };
  for (const spoken& c : {spoken{14, 1, "ace of hearts"}, spoken{10, 2, "ten of diamonds"},
                          spoken{2, 3, "two of clubs"}, spoken{13, 4, "king of spades"},
                          spoken{12, 0, "queen"}, spoken{1, 0, "ace"}, spoken{15, 0, "15"}}) {
    card k;
    k.value = c.value;
    k.suit = c.suit;
    EXPECT_EQ(cardwords(k), c.words) << c.value << ' ' << c.suit;
  }
}

TEST(Words, DescriptionsNameTheKeyRanks) {
  struct spoken {
    std::int16_t analysis, first, second;
    const char* words;
  };
  for (const spoken& c :
       {spoken{3, 13, 9, "Two pair, king over nine"}, spoken{7, 14, 2, "Full house, ace over two"},
        spoken{5, 5, 4, "Straight, five high"}, spoken{2, 14, 13, "Pair, ace"},
        spoken{10, 9, 0, "Five of a kind, nine"},
        spoken{0, 14, 13, "Serious error - hand not analyzed!"},
        spoken{11, 14, 13, "Serious error - hand not analyzed!"}}) {
    hand h;
    h.analysis = c.analysis;
    h.alist.add(c.first, 0, 1);
    h.alist.add(c.second, 0, 1);
    EXPECT_EQ(describedwords(h), c.words) << c.analysis;
  }
}

// The settlement is told from the money it moved, whatever the rule.
TEST_F(Narration, TheSettlementIsToldFromTheMoneyItMoved) {
  showwinner(3);
  player[3].money += 25;
  player[1].money -= 25;
  player[2].money -= 25;
  player[5].money = -7;
  capture out;
  askanother();
  const std::vector<std::string> said = {
      "Fred is the winner.", "Fred takes $25.",
      "Into the next pot: Ann $25, Sam $25, Englebert $5007.",
      "Money: Ann $4975, Sam $4975, Fred $5025, Joe $5000, Englebert $-7.", "Another hand? (Y,N):"};
  EXPECT_EQ(heard, said);
  // The question's pause stays; nothing of the table is written.
  EXPECT_EQ(out.take(), testing::pausemark(3));
}

TEST_F(Narration, AReDealMovesNothingAndTellsTheMoney) {
  capture out;
  showredeal();
  askanother();
  askanother();
  const std::vector<std::string> said = {
      "Re-deal...", "Money: Ann $5000, Sam $5000, Fred $5000, Joe $5000, Englebert $5000.",
      "Another hand? (Y,N):", "Another hand? (Y,N):"};
  EXPECT_EQ(heard, said);
}

TEST_F(Narration, NamesShowAsTheTableShowsThemAndInAsciiOutsideUtf8) {
  name(1, "Zo\xc3\xab\x1b[2J");
  showfolded(1);
  showcomeback(1);
  useglyphs(glyphset::ascii);
  showcomeback(1);
  const std::vector<std::string> said = {"You fold.", "Zo\xc3\xab?[2J will keep him honest.",
                                         "Zo??[2J will keep him honest."};
  EXPECT_EQ(heard, said);
}

}  // namespace
}  // namespace guts
