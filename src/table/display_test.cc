#include "table/display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/glyphs.h"
#include "state/game.h"
#include "state/kept.h"
#include "support/bytes.h"
#include "support/capture.h"
#include "support/freshgame.h"
#include "terminal/anscolor.h"
#include "terminal/printable.h"

namespace guts {
namespace {

using testing::at;
using testing::back;
using testing::capture;
using testing::face;

// Deals the faces onto a seat, face up or down.
void give(std::int16_t seat, std::string_view faces, std::int16_t faceup) {
  testing::scriptof s;
  s.cards(faces);
  for (std::size_t i = 0; i + 1 < s.numbers.size(); i += 2) {
    player[seat].add(static_cast<std::int16_t>(s.numbers[i] / 101 + 2),
                     static_cast<std::int16_t>(s.numbers[i + 1] / 101 + 1), faceup);
  }
}

std::string backs(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += back();
  return s;
}

// The glyph set as the test found it, whichever one it draws in.
class Display : public testing::freshgame {
 protected:
  void SetUp() override {
    freshgame::SetUp();
    glyphs_ = currentglyphs();
  }
  void TearDown() override {
    useglyphs(glyphs_);
    freshgame::TearDown();
  }

 private:
  glyphset glyphs_ = glyphset::unicode;
};

TEST_F(Display, ResultDescribesEveryCodeWithItsKeyCards) {
  struct described {
    std::int16_t analysis, first, second;
    const char* text;
  };
  const described cases[] = {
      {10, 9, 0, "Five of a kind - 9  "},
      {9, 13, 12, "Straight flush - K   high"},
      {8, 11, 5, "Four of a kind - J  "},
      {7, 13, 7, "Full house - K   over 7  "},
      {6, 14, 9, "Flush - A   high"},
      {5, 10, 9, "Straight - 10  high"},
      {5, 5, 4, "Straight - 5   high"},
      {4, 2, 14, "Three of a kind - 2  "},
      {3, 12, 1, "Two pair - Q   over A  "},
      {2, 14, 13, "Pair - A  "},
      {1, 10, 8, "High card - 10 "},
      {0, 14, 13, "Serious error - hand not analyzed!"},
      {11, 14, 13, "Serious error - hand not analyzed!"},
      {-1, 14, 13, "Serious error - hand not analyzed!"},
  };
  for (const auto& c : cases) {
    hand z;
    z.analysis = c.analysis;
    z.alist.add(c.first, 0, 1);
    z.alist.add(c.second, 0, 1);
    capture out;
    result(z);
    // No colour string of its own: the text shows in the colour set before.
    EXPECT_EQ(out.take(), c.text) << c.analysis;
  }
}

TEST_F(Display, ResultOfAFoldedHandIsFoldedWhateverItHolds) {
  hand z;
  z.playing = 0;
  z.analysis = 7;
  z.alist.add(13, 0, 1);
  capture out;
  result(z);
  EXPECT_EQ(out.take(), "Folded");
}

// A showdown-like table: one computer seat still face down, one with six
// hidden cards, one turned up, one folded; the user folded with a name of 19
// characters, cut to the 16 for which its line ends at column 23.
TEST_F(Display, DrawHandsWritesEveryPlaceInOrder) {
  seat("Bartholomew-Johnson");
  give(2, "Ah Kd Qc Js 9h", 0);
  give(3, "2h 3d 4c 5s 6h 7d", 0);
  give(4, "Th Td Tc Ts 2c", 1);
  give(5, "8h 8d 8c 8s 3c", 0);
  give(1, "Ac Ad 4h 4d 4s", 1);
  player[3].money = -35;
  player[5].playing = 0;
  player[1].playing = 0;
  pot = 125;

  capture out;
  display().dealt();
  const std::string expected = std::string(clearscr) +                                   //
                               at(1, 1) + yellow + "Sam  $5000" + at(1, 2) + backs(5) +  //
                               at(1, 5) + yellow + "Fred  $-35" + at(1, 6) + backs(6) +  //
                               at(1, 9) + yellow + "Joe  $5000" + at(1, 10) + face("Th") +
                               face("Td") + face("Tc") + face("Ts") + face("2c") +               //
                               at(1, 13) + yellow + "Englebert  $5000" + at(1, 14) + backs(5) +  //
                               at(25, 13) + white + "Folded" +                                   //
                               at(1, 18) + yellow + "Bartholomew-John  $5000" + at(1, 19) +
                               face("Ac") + face("Ad") + face("4h") + face("4d") + face("4s") +  //
                               at(25, 18) + white + "Folded" +                                   //
                               at(50, 10) + yellow + "$" + lightcyan + "125" +                   //
                               at(1, 23) + lightgray + "\n\n";
  EXPECT_EQ(testing::visible(out.take()), testing::visible(expected));
}

// A seat folds as the round tells it: out of the round first.
void folded(display& d, std::int16_t seat) {
  player[seat].playing = 0;
  d.folds(seat);
}

// Each event of the round in its place on the wide table: a status over the
// description it wipes out, a seat's cards again when it takes one, and the
// messages over one another on the message line.
TEST_F(Display, EachEventOfTheRoundIsDrawnInItsPlace) {
  seat();
  give(1, "Ac Ad 4h 4d 4s", 1);
  give(3, "2h 3d 4c 5s 6h 7d", 0);
  struct drawn {
    const char* what;
    void (*event)(display&);
    std::string bytes;
  };
  const drawn cases[] = {
      {"the user folds", [](display& d) { folded(d, 1); },
       at(25, 18) + white + "Folded" + std::string(wideplaces.foldblanks, ' ')},
      {"a computer seat folds", [](display& d) { folded(d, 3); }, at(25, 5) + white + "Folded"},
      {"a computer seat stays in", [](display& d) { d.staysin(3); }, at(1, 6) + backs(6)},
      {"a comeback", [](display& d) { d.comesback(3, 1); },
       at(1, 21) + lightred + "Fred will keep him honest." +
           std::string(wideplaces.comebackblanks, ' ')},
      {"the winner", [](display& d) { d.wins(3, {}); }, at(1, 21) + yellow + "Fred is the winner."},
      {"a re-deal", [](display& d) { d.redeal(25); }, at(1, 21) + yellow + "Re-deal..."},
  };
  for (const drawn& c : cases) {
    player[1].playing = player[3].playing = 1;
    display d;
    capture out;
    c.event(d);
    EXPECT_EQ(testing::visible(out.take()), testing::visible(c.bytes)) << c.what;
  }
}

// The table describes the user's hand from the cards it holds, analysed as
// it is drawn, whatever an earlier analysis left.
TEST_F(Display, DrawHandsAnalysesTheUsersHand) {
  seat();
  give(1, "Kc Qc Qh Qd Td", 1);
  player[1].analysis = 0;
  capture out;
  display().dealt();
  EXPECT_NE(out.take().find(at(25, 18) + white + "Four of a kind - Q  "), std::string::npos);
  EXPECT_EQ(player[1].analysis, 8);
}

// A screen that the table's bytes are written on, as a terminal shows them:
// the cursor moves, the clear and erasing to the end of the row; colours and
// the cursor's showing pass; every character takes one column. A character
// that would stand beyond the last column is counted, not shown.
class screen {
 public:
  screen(int rows, int columns)
      : columns_(columns),
        cells_(static_cast<std::size_t>(rows),
               std::vector<std::string>(static_cast<std::size_t>(columns), " ")) {}

  void write(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
        std::size_t end = i + 2;
        while (end + 1 < bytes.size() &&
               (std::isdigit(bytes[end]) != 0 || bytes[end] == ';' || bytes[end] == '?'))
          ++end;
        control(bytes.substr(i + 2, end - i - 2), bytes[end]);
        i = end;
      } else if ((static_cast<unsigned char>(c) & 0xc0) == 0x80) {
        if (inside(row_, column_ - 1)) cell(row_, column_ - 1) += c;
      } else if (!inside(row_, column_)) {
        ++beyond;
      } else {
        cell(row_, column_++) = std::string(1, c);
      }
    }
  }
  // A row's text, trailing blanks dropped.
  std::string row(int r) const {
    std::string text;
    for (const std::string& c : cells_[static_cast<std::size_t>(r - 1)]) text += c;
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  int beyond = 0;

 private:
  bool inside(int r, int c) const {
    return r >= 1 && c >= 1 && r <= static_cast<int>(cells_.size()) && c <= columns_;
  }
  std::string& cell(int r, int c) {
    return cells_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
  }
  void control(std::string_view parameters, char final) {
    if (final == 'H') {
      // No parameters: the top left.
      const std::size_t semicolon = parameters.find(';');
      row_ = semicolon == std::string_view::npos
                 ? 1
                 : std::stoi(std::string(parameters.substr(0, semicolon)));
      column_ = semicolon == std::string_view::npos
                    ? 1
                    : std::stoi(std::string(parameters.substr(semicolon + 1)));
    } else if (final == 'J') {
      for (auto& r : cells_) std::fill(r.begin(), r.end(), " ");
    } else if (final == 'K') {
      for (int c = column_; inside(row_, c); ++c) cell(row_, c) = " ";
    }
  }

  int columns_;
  std::vector<std::vector<std::string>> cells_;
  int row_ = 1, column_ = 1;
};

// The compact table at the limits of what it shows, in 40 columns: a name of
// 19 bytes, money at both ends of its range, a pot at the top of its own,
// six cards with tens in ASCII, the longest description and the widest odds.
TEST_F(Display, TheCompactTableHoldsEverythingAtItsLimits) {
  useglyphs(glyphset::ascii);
  seat("Bartholomew-Johnso1");
  give(1, "Th Td 9c 9s 8h", 1);
  give(2, "Tc Ts 9h 9d 8c 8d", 1);
  give(3, "Ah Kd Qc Js 9h", 0);
  give(4, "2h 3d 4c 5s 6h 7d", 0);
  give(5, "8h 8d 8c 8s 3c", 0);
  player[1].money = INT32_MIN;
  player[2].money = INT32_MAX;
  player[4].money = INT32_MIN;
  player[5].playing = 0;
  pot = UINT32_MAX;
  odds widest;
  widest.percent = 100;
  widest.worth = -std::int64_t{UINT32_MAX};

  display d;
  capture out;
  ASSERT_TRUE(d.relayout({compactplaces.columns, compactplaces.rows}));
  d.dealt();
  d.weighed(widest);
  d.ready(question::card);
  d.ask(question::card);
  d.answered("y");
  d.comesback(5, 1);
  screen shown(compactplaces.rows, compactplaces.columns);
  shown.write(out.take());
  EXPECT_EQ(shown.beyond, 0);
  EXPECT_EQ(shown.row(1), "Sam  $2147483647");
  EXPECT_EQ(shown.row(2), "c10 s10 h9  d9  c8  d8");
  EXPECT_EQ(shown.row(7), "Joe  $-2147483648");
  EXPECT_EQ(shown.row(8), "### ### ### ### ### ###    $4294967295");
  EXPECT_EQ(shown.row(12), "Folded");
  EXPECT_EQ(shown.row(13), "Bartholomew-Johnso1  $-2147483648");
  EXPECT_EQ(shown.row(15), "Full house - 10  over 9");
  // The odds on two rows, broken at a blank.
  EXPECT_EQ(shown.row(16) + " " + shown.row(17), oddswords(widest));
  EXPECT_EQ(shown.row(18), "Englebert will keep him honest.");
  // The console's echo shows the answer.
  EXPECT_EQ(shown.row(19), " Another card (y,N)?");

  // Drawn anew, wide and then compact again, from what it showed: the same,
  // and the answer as read in its field.
  EXPECT_TRUE(d.relayout({wideplaces.columns, wideplaces.rows}));
  EXPECT_FALSE(d.relayout({100, 30}));
  screen wide(wideplaces.rows, wideplaces.columns);
  wide.write(out.take());
  EXPECT_EQ(wide.beyond, 0);
  EXPECT_EQ(wide.row(22), " Another card (y,N)? y");
  EXPECT_TRUE(d.relayout({79, 23}));
  screen again(compactplaces.rows, compactplaces.columns);
  again.write(out.take());
  for (int r = 1; r < 19; ++r) EXPECT_EQ(again.row(r), shown.row(r)) << r;
  EXPECT_EQ(again.row(19), " Another card (y,N)? y");

  player[3].analysis = 0;
  player[3].playing = 1;
  player[3].turnup();
  d.showdown();
  d.results();
  d.wins(1, {});
  d.ready(question::hand);
  d.ask(question::hand);
  shown.write(out.take());
  EXPECT_EQ(shown.beyond, 0);
  EXPECT_EQ(shown.row(6), "Serious error - hand not analyzed!");
  EXPECT_EQ(shown.row(18), "Bartholomew-Johnso1 is the winner.");
  EXPECT_EQ(shown.row(19), "Another hand? (Y,N):");
}

// A game kept is offered within the columns, its question on the row after.
TEST_F(Display, TheCompactOfferWrapsAtBlanks) {
  kept k;
  k.name = {'B', 'a', 'r', 't', 'h', 'o', 'l', 'o', 'm', 'e',
            'w', '-', 'J', 'o', 'h', 'n', 's', 'o', '1'};
  k.namelength = 19;
  k.money[1] = INT32_MIN;
  k.rounds = INT32_MAX;
  display d;
  capture out;
  d.relayout({compactplaces.columns, compactplaces.rows});
  d.offered(k);
  d.ready(question::kept);
  d.ask(question::kept);
  screen shown(compactplaces.rows, compactplaces.columns);
  shown.write(out.take());
  EXPECT_EQ(shown.beyond, 0);
  std::string offer;
  int row = 1;
  for (; !shown.row(row).starts_with(keptquestion); ++row)
    offer += (row > 1 ? " " : "") + shown.row(row);
  EXPECT_EQ(offer, keptline(k));
  EXPECT_GT(row, 2);
  EXPECT_EQ(shown.row(row), keptquestion);
}

// The offer at the widest, a name of 19 bytes with the lowest money after the
// most rounds, is broken at a blank into rows of 80 columns at most, full
// stop and all, and the question stands on the row below it. One that fits
// is one row.
TEST_F(Display, TheOfferFitsTheTerminalsWidth) {
  struct shown {
    std::string_view name;
    std::int32_t money, rounds;
    std::size_t rows;
  };
  const shown cases[] = {
      {"Ann", 5020, 3, 1},
      {"Englebert\xc3\xab", INT32_MIN, 2, 1},  // 80 columns, 81 bytes
      {"Ann", INT32_MIN, kept::mostrounds, 2},
      {"Nineteen_letters_ab", INT32_MIN, kept::mostrounds, 2},
      {"Nineteen_letters_ab", INT32_MAX, kept::mostrounds, 2},
  };
  for (const shown& c : cases) {
    kept k;
    c.name.copy(k.name.data(), c.name.size());
    k.namelength = static_cast<std::int16_t>(c.name.size());
    k.money[1] = c.money;
    k.rounds = c.rounds;
    display d;
    capture out;
    d.offered(k);
    d.ask(question::kept);
    screen shown(wideplaces.rows, wideplaces.columns);
    shown.write(out.take());
    EXPECT_EQ(shown.beyond, 0) << c.name;
    std::string words;
    int row = 1;
    for (; row < wideplaces.rows && !shown.row(row).starts_with(keptquestion); ++row)
      words += (row > 1 ? " " : "") + shown.row(row);
    EXPECT_EQ(static_cast<std::size_t>(row - 1), c.rows) << c.name;
    EXPECT_EQ(words, keptline(k));
    EXPECT_TRUE(words.ends_with(".")) << words;
    EXPECT_EQ(shown.row(row), keptquestion);
  }
}

}  // namespace
}  // namespace guts
