/*
 * Checks the exact English that the wording functions produce for cards, analysed hands, finished
 * games, kept games and odds. Most tests walk a table of inputs, build a card, hand, kept game or
 * odds from each row, pass it to one wording function and compare the whole string. A change of
 * wording, punctuation or number format therefore has to be made in these tables too. The summary
 * test instead reuses seat 1 and changes its money and name between checks, so the order of its
 * steps matters.
 */
#include "table/words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "state/game.h"
#include "state/kept.h"
#include "support/freshgame.h"

namespace guts {
namespace {

class Words : public testing::freshgame {};

TEST_F(Words, CardsAndKeyCards) {
  struct spoken {
    std::int16_t value, suit;
    const char* words;
  };
  // Suit 0 marks a key card, which is said by rank alone. Ace is accepted as 14 and as 1, and a
  // value with no rank name, such as 15, comes out as its number.
  for (const spoken& c : {spoken{14, 1, "ace of hearts"}, spoken{10, 2, "ten of diamonds"},
                          spoken{2, 3, "two of clubs"}, spoken{13, 4, "king of spades"},
                          spoken{12, 0, "queen"}, spoken{1, 0, "ace"}, spoken{15, 0, "15"}}) {
    card k;
    k.value = c.value;
    k.suit = c.suit;
    EXPECT_EQ(cardwords(k), c.words) << c.value << ' ' << c.suit;
  }
}

TEST_F(Words, DescriptionsNameTheKeyRanks) {
  struct spoken {
    std::int16_t analysis, first, second;
    const char* words;
  };
  // Only the codes described with "over" say the second rank: code 3 with 13 and 9 gives both,
  // while code 2 with 14 and 13 stops at "Pair, ace". Codes 0 and 11 lie just outside the
  // described range of 1 to 10.
  for (const spoken& c :
       {spoken{3, 13, 9, "Two pair, king over nine"}, spoken{7, 14, 2, "Full house, ace over two"},
        spoken{5, 5, 4, "Straight, five high"}, spoken{2, 14, 13, "Pair, ace"},
        spoken{10, 9, 0, "Five of a kind, nine"},
        spoken{0, 14, 13, "Serious error - hand not analyzed!"},
        spoken{11, 14, 13, "Serious error - hand not analyzed!"}}) {
    hand h;
    h.analysis = c.analysis;
    // The order of adding matters: the first card is the rank said first, the second the one after
    // "over".
    h.alist.add(c.first, 0, 1);
    h.alist.add(c.second, 0, 1);
    EXPECT_EQ(describedwords(h), c.words) << c.analysis;
  }
}

// The kept game's offer: the user's name as shown, and the user's money.
TEST_F(Words, TheKeptGameIsOfferedWithTheUsersNameShownAndMoney) {
  kept k;
  // Only the escape character turns into '?'; the "[2J" after it is printable and stays.
  const std::string_view name = "A\x1b[2J";
  name.copy(k.name.data(), name.size());
  k.namelength = static_cast<std::int16_t>(name.size());
  // Indexed by seat, so the user's money is 4000, which is 1,000 below the starting 5,000.
  k.money = {0, 4000, 5000, 5000, 5000, 5975};
  k.rounds = 7;
  EXPECT_EQ(keptline(k), "A?[2J's game is kept, with $4,000 after 7 rounds (-1,000).");
}

TEST_F(Words, TheSummarySumsUpTheGame) {
  struct summed {
    std::int32_t money, rounds;
    const char* line;
  };
  // The change is the money less 5,000. For INT32_MIN that is -2,147,488,648, which does not fit
  // in 32 bits, so the subtraction needs a wider type. One round alone takes the singular.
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
  // The expected lines need seat 1 to be named Ann.
  seat();
  for (const summed& c : cases) {
    player[1].money = c.money;
    EXPECT_EQ(summary(player[1], c.rounds, 1335), std::string(c.line) + "; deal 1335.");
  }
  // Any deal, the first and the last among them.
  player[1].money = 5000;
  EXPECT_TRUE(summary(player[1], 1, 0).ends_with("(even); deal 0."));
  EXPECT_TRUE(summary(player[1], 1, 5002).ends_with("(even); deal 5002."));
  seat("A\x1b[2J");
  EXPECT_TRUE(summary(player[1], 1, 17).starts_with("A?[2J leaves"));
  // The length of 4 is given because a plain literal would end at the leading NUL and leave an
  // empty name.
  player[1].rename(std::string_view("\0Bob", 4));
  EXPECT_TRUE(summary(player[1], 1, 17).starts_with("?Bob leaves")) << summary(player[1], 1, 17);
}

// The offer says the kept game's name, money and rounds as the summary does.
TEST_F(Words, TheOfferOfAKeptGame) {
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
    // copy adds no terminating NUL and does not check the room in the destination, so the name
    // must fit and its length is stored separately.
    c.name.copy(k.name.data(), c.name.size());
    k.namelength = static_cast<std::int16_t>(c.name.size());
    k.money[1] = c.money;
    k.money[2] = 1;  // another seat's money is not the user's
    k.rounds = c.rounds;
    EXPECT_EQ(keptline(k), c.line);
  }
}

// The worth carries its sign, but for nothing either way; nothing lost at
// either end of the range.
TEST_F(Words, TheOddsInWords) {
  struct worded {
    std::int16_t percent;
    std::int64_t worth;
    const char* line;
  };
  // The last worth is INT32_MIN less INT32_MAX, which needs 64 bits.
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
