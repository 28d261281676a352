#include "table/narration.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "evaluation/analyze.h"
#include "platform/glyphs.h"
#include "state/game.h"
#include "support/capture.h"
#include "support/freshgame.h"
#include "table/view.h"
#include "table/words.h"

namespace guts {
namespace {

using testing::capture;

// At namespace scope because a narrator is a plain function pointer and can carry no state of its
// own. It outlives each test, so the fixture empties it.
std::vector<std::string> heard;

// Keeps a copy, as the text behind a string_view need not outlive the call.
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
    // The round count from 1, whichever test ran before.
    audience().opened();
    glyphs_ = currentglyphs();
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

// The user's five cards, face up, highest first and analysed, as after the
// deal, each given as value and suit (1 hearts to 4 spades).
void dealuser(std::initializer_list<std::pair<std::int16_t, std::int16_t>> cards) {
  for (const auto& [value, suit] : cards) player[1].add(value, suit, 1);
  player[1].arrange();
  analyze(player[1], wild);
}

// The settlement is told from what the round says it moved, the money
// after it from the seats.
TEST_F(Narration, TheWinnerIsToldWithWhatEachSeatTookAndPaid) {
  settlement moved;
  // Indexed by seat number, so entry 0 belongs to nobody. Seat 4 moved nothing and is left out of
  // the sentences. Ann pays 25 here yet still shows $5,000 below, because the money line reads the
  // seats and telling the event changes none of them.
  moved.moved = {0, -25, -25, 25, 0, -5007};
  player[5].money = -7;
  capture out;
  audience().wins(3, moved);
  const std::vector<std::string> said = {
      "Fred is the winner.", "Fred takes $25.",
      "Into the next pot: Ann $25, Sam $25, Englebert $5,007.",
      "Money: Ann $5,000, Sam $5,000, Fred $5,000, Joe $5,000, Englebert -$7."};
  EXPECT_EQ(heard, said);
  // Nothing of the table is written.
  EXPECT_EQ(out.take(), "");
}

TEST_F(Narration, AReDealTellsThePotCarriedOverAndTheMoney) {
  audience().redeal(125);
  const std::vector<std::string> said = {
      "Re-deal... The pot of $125 carries over.",
      "Money: Ann $5,000, Sam $5,000, Fred $5,000, Joe $5,000, Englebert $5,000."};
  EXPECT_EQ(heard, said);
}

// One event, and what the narration says of it, alone or beside the table.
TEST_F(Narration, EachEventInItsOwnWords) {
  // An empty list means the event must say nothing at all.
  struct told {
    const char* event;
    void (*happens)();
    std::vector<std::string> alone, beside;
  };
  const told cases[] = {
      {"seated",
       [] { audience().seated(0); },
       {"Everyone starts with $5,000; the ante is $5."},
       {"Everyone starts with $5,000; the ante is $5."}},
      {"the name asked",
       [] { audience().ask(question::name); },
       {"Please enter your first name:"},
       {"Please enter your first name:"}},
      {"the card asked after its pause",
       [] {
         // Two calls but one expected line: ready is silent in the narration, and the question is
         // said by ask.
         audience().ready(question::card);
         audience().ask(question::card);
       },
       {"Another card (y,N)?"},
       {"Another card (y,N)?"}},
      // The terminal echoes the answers of plain play; the table's echo is
      // not heard beside it.
      {"an answer", [] { audience().answered("y"); }, {}, {"You answer y."}},
      {"a name answered",
       [] { audience().answered("Zo\xc3\xab\x1b"); },
       {},
       {"You answer Zo\xc3\xab?."}},
      {"a computer seat stays in",
       [] { audience().staysin(2); },
       {"Sam stays in."},
       {"Sam stays in."}},
      {"a computer seat folds",
       [] { audience().folds(5); },
       {"Englebert folds."},
       {"Englebert folds."}},
      {"the user folds", [] { audience().folds(1); }, {"You fold."}, {"You fold."}},
      {"a comeback",
       [] { audience().comesback(3, 1); },
       {"Fred comes back in against Ann."},
       {"Fred comes back in against Ann."}},
      {"the computer results", [] { audience().results(); }, {}, {}},
  };
  for (const told& c : cases) {
    for (const bool table : {false, true}) {
      heard.clear();
      // The first setting also switches the answers on, which is why only the answer cases differ
      // between alone and beside. The fixture still restores the views it found, having saved them
      // before this loop.
      showviews({table, listen});
      {
        // Holds whatever the table draws during the event; the inner block ends the capture before
        // the expectation is checked.
        capture out;
        c.happens();
      }
      EXPECT_EQ(heard, table ? c.beside : c.alone)
          << c.event << (table ? ", beside the table" : "");
    }
  }
}

// The user's sixth card is said, and the wild cards only when it changes them.
TEST_F(Narration, TheSixthCardAndTheWildCardsItChanges) {
  struct sixth {
    std::int16_t value, suit;
    std::vector<std::string> said;
  };
  // The lowest rank held is wild, here the three of clubs after the deal. A two is lower and
  // replaces it, a second three joins it, and a king leaves it as it was, so that case has no
  // third line.
  const sixth cases[] = {
      {2, 3, {"You stay in.", "Your sixth card: two of clubs.", "Wild: two of clubs."}},
      {3,
       2,
       {"You stay in.", "Your sixth card: three of diamonds.",
        "Wild: three of clubs, three of diamonds."}},
      {13, 4, {"You stay in.", "Your sixth card: king of spades."}},
  };
  for (const sixth& c : cases) {
    clearall();
    dealuser({{14, 1}, {12, 2}, {9, 3}, {6, 4}, {3, 3}});
    audience().newround();
    // Must come before the sixth card: the wild cards said here are what staysin later compares
    // against.
    audience().dealt();
    ASSERT_EQ(heard.at(2), "Wild: three of clubs.");
    heard.clear();
    player[1].add(c.value, c.suit, 1);
    // The hand has to be analysed again before staysin is told, as the view reads the result and
    // works nothing out.
    analyze(player[1], wild);
    audience().staysin(1);
    EXPECT_EQ(heard, c.said) << c.value;
    // Keeps at(2) in the next case counting from that case's own lines.
    heard.clear();
  }
}

// The words follow the reader's code set, never the table's glyphs.
TEST_F(Narration, NamesShowAsTheTableShowsThemAndInAsciiOutsideUtf8) {
  // The escape character becomes '?', so the rest of the sequence is left as plain text and clears
  // no screen.
  name(1, "Zo\xc3\xab\x1b[2J");
  // The user is "You" when acting, but goes by name when another seat comes back against them.
  audience().folds(1);
  for (const glyphset set : {glyphset::ascii, glyphset::cp437, glyphset::unicode}) {
    useglyphs(set);
    audience().comesback(2, 1);
  }
  showviews({false, listen, false});
  // The same glyph set as the last pass of the loop, so only the UTF-8 setting can account for the
  // different line.
  useglyphs(glyphset::unicode);
  audience().comesback(2, 1);
  const std::vector<std::string> said = {"You fold.", "Sam comes back in against Zo\xc3\xab?[2J.",
                                         "Sam comes back in against Zo\xc3\xab?[2J.",
                                         "Sam comes back in against Zo\xc3\xab?[2J.",
                                         "Sam comes back in against Zo??[2J."};
  EXPECT_EQ(heard, said);
}

// Money at the ends of its ranges, the pot's and the settlement's, as
// every other line in words writes it.
TEST_F(Narration, MoneyAtTheEndsOfItsRanges) {
  pot = UINT32_MAX;
  // The magnitude of this value does not fit in 32 signed bits, so writing it by negating an int32
  // would overflow.
  player[1].money = INT32_MIN;
  player[2].money = INT32_MAX;
  player[3].money = 0;
  settlement moved;
  // The amounts exceed 32 signed bits, which is why a settlement holds 64. Seats 2 and 5 both gain
  // and get a line each, while the payers, 1 and 4, share one; seat 3, at zero, is in neither.
  moved.moved = {0, -4294967295, 4294967295, 0, -1000, 999};
  audience().newround();
  audience().dealt();
  EXPECT_EQ(heard.at(0), "Round 1. The pot is $4,294,967,295.");
  heard.clear();
  audience().wins(2, moved);
  audience().redeal(UINT32_MAX);
  const std::string money =
      "Money: Ann -$2,147,483,648, Sam $2,147,483,647, Fred $0, Joe $5,000, Englebert $5,000.";
  const std::vector<std::string> said = {"Sam is the winner.",
                                         "Sam takes $4,294,967,295.",
                                         "Englebert takes $999.",
                                         "Into the next pot: Ann $4,294,967,295, Joe $1,000.",
                                         money,
                                         "Re-deal... The pot of $4,294,967,295 carries over.",
                                         money};
  EXPECT_EQ(heard, said);
}

}  // namespace
}  // namespace guts
