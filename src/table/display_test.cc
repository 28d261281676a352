#include "table/display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

class Display : public testing::freshgame {};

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

TEST_F(Display, TheFarewellSumsUpTheGame) {
  struct summed {
    std::int32_t money, rounds;
    const char* line;
  };
  const summed cases[] = {
      {4855, 12, "Ann leaves the table with $4,855 after 12 rounds (-145)"},
      {4995, 1, "Ann leaves the table with $4,995 after 1 round (-5)"},
      {5000, 3, "Ann leaves the table with $5,000 after 3 rounds (even)"},
      {1234567, 90, "Ann leaves the table with $1,234,567 after 90 rounds (+1,229,567)"},
      {-35, 7, "Ann leaves the table with -$35 after 7 rounds (-5,035)"},
      // Zero and below: the sign before the dollar, the groups as above.
      {0, 20, "Ann leaves the table with $0 after 20 rounds (-5,000)"},
      {-1, 2, "Ann leaves the table with -$1 after 2 rounds (-5,001)"},
      {-999, 2, "Ann leaves the table with -$999 after 2 rounds (-5,999)"},
      {-1000, 2, "Ann leaves the table with -$1,000 after 2 rounds (-6,000)"},
      {-123456, 2, "Ann leaves the table with -$123,456 after 2 rounds (-128,456)"},
      {5001, 0, "Ann leaves the table with $5,001 after 0 rounds (+1)"},
      {4999, 2, "Ann leaves the table with $4,999 after 2 rounds (-1)"},
      {INT32_MIN, 2, "Ann leaves the table with -$2,147,483,648 after 2 rounds (-2,147,488,648)"},
      {INT32_MAX, 2, "Ann leaves the table with $2,147,483,647 after 2 rounds (+2,147,478,647)"},
  };
  seat();
  for (const summed& c : cases) {
    player[1].money = c.money;
    EXPECT_EQ(farewell(player[1], c.rounds, 1335), std::string(c.line) + "; deal 1335.");
  }
  // Any deal, the first and the last among them.
  player[1].money = 5000;
  EXPECT_TRUE(farewell(player[1], 1, 0).ends_with("(even); deal 0."));
  EXPECT_TRUE(farewell(player[1], 1, 5002).ends_with("(even); deal 5002."));
  seat("A\x1b[2J");
  EXPECT_TRUE(farewell(player[1], 1, 17).starts_with("A?[2J leaves"));
  player[1].rename(std::string_view("\0Bob", 4));
  EXPECT_TRUE(farewell(player[1], 1, 17).starts_with("?Bob leaves")) << farewell(player[1], 1, 17);
}

// The offer says the kept game's name, money and rounds as the farewell does.
TEST_F(Display, TheOfferOfAKeptGame) {
  struct offered {
    std::string_view name;
    std::int32_t money, rounds;
    const char* line;
  };
  const offered cases[] = {
      {"Ann", 5020, 3, "Ann's game is kept, with $5,020 after 3 rounds (+20)."},
      {"Ann", 5000, 1, "Ann's game is kept, with $5,000 after 1 round (even)."},
      {"Zo\xc3\xab", -140405055, 977,
       "Zo\xc3\xab's game is kept, with -$140,405,055 after 977 rounds (-140,410,055)."},
      {"A\x1b[2J", INT32_MIN, 2,
       "A?[2J's game is kept, with -$2,147,483,648 after 2 rounds (-2,147,488,648)."},
  };
  for (const offered& c : cases) {
    kept k;
    c.name.copy(k.name.data(), c.name.size());
    k.namelength = static_cast<std::int16_t>(c.name.size());
    k.money[1] = c.money;
    k.money[2] = 1;  // another seat's money is not the user's
    k.rounds = c.rounds;
    EXPECT_EQ(keptline(k), c.line);
  }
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
    std::string text = out.take();
    const std::string home = "\x1b[1;1H";
    ASSERT_TRUE(text.starts_with(home)) << testing::visible(text);
    text.erase(0, home.size());
    std::vector<std::string> rows;
    for (std::size_t from = 0;;) {
      const std::size_t end = text.find("\r\n", from);
      rows.push_back(text.substr(from, end - from));
      if (end == std::string::npos) break;
      from = end + 2;
    }
    ASSERT_EQ(rows.size(), c.rows + 1) << testing::visible(text);
    std::string words;
    for (std::size_t r = 0; r < c.rows; ++r) {
      EXPECT_LE(columns(rows[r]), 80u) << rows[r];
      words += (r > 0 ? " " : "") + rows[r];
    }
    EXPECT_EQ(words, keptline(k));
    EXPECT_TRUE(words.ends_with(".")) << words;
    EXPECT_EQ(rows.back(), std::string(keptquestion) + " ");
  }
}

// The worth carries its sign, but for nothing either way; nothing lost at
// either end of the range.
TEST_F(Display, TheOddsInWords) {
  struct worded {
    std::int16_t percent;
    std::int64_t worth;
    const char* line;
  };
  const worded cases[] = {
      {41, -5, "Staying in wins 41% of the time, worth -$5 against folding."},
      {100, 12, "Staying in wins 100% of the time, worth +$12 against folding."},
      {50, 0, "Staying in wins 50% of the time, worth $0 against folding."},
      {0, -4294967295, "Staying in wins 0% of the time, worth -$4,294,967,295 against folding."},
  };
  for (const worded& c : cases) {
    odds o;
    o.percent = c.percent;
    o.worth = c.worth;
    EXPECT_EQ(oddswords(o), c.line);
  }
}

}  // namespace
}  // namespace guts
