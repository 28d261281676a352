#include "evaluation/showdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "cards/category.h"
#include "support/testhand.h"

namespace guts {
namespace {

using testing::handof;
using testing::keyvalues;

// Deals the seats their cards under the game's rule, and puts the global
// seats and rule back afterwards.
class Showdown : public ::testing::Test {
 protected:
  void SetUp() override {
    savedplayer_ = player;
    savedwild_ = wild;
    wild = wilds{};
    wild.loweston();
  }
  void TearDown() override {
    player = savedplayer_;
    wild = savedwild_;
  }

  static void deal(std::array<std::string_view, 5> seats) {
    for (std::int16_t s = 1; s <= players; ++s) player[s] = handof(seats[s - 1]);
  }

  static std::vector<int> ranking() {
    arrangehands();
    return {order.begin() + 1, order.end()};
  }

 private:
  std::array<hand, 10> savedplayer_;
  wilds savedwild_;
};

TEST_F(Showdown, RanksByCodeWhateverTheSeat) {
  deal({"Kh 10d 8c 6s 3h",   // pair
        "Kh Kd 3s 3h 3d",    // five of a kind
        "9h 8d 7c 6s 3h",    // straight
        "Kh Kd 9c 9s 3h",    // full house
        "Kh 9d 9c 5s 3h"});  // three of a kind
  EXPECT_EQ(ranking(), (std::vector<int>{2, 4, 3, 5, 1}));
  EXPECT_EQ(player[4].analysis, category::fullhouse);
  EXPECT_EQ(wild.lowest(), 1);
  EXPECT_EQ(wild.count, 0);
}

TEST_F(Showdown, AnalysesEverySeatAfresh) {
  deal({"Kh 10d 8c 6s 3h", "Qh 10d 8c 6s 3h", "Jh 10d 8c 6s 3h", "9h 8d 7c 6s 3h",
        "Kh Kd Kc 7s 3h"});
  // What an earlier analysis left counts for nothing.
  player[1].analysis = category::fivekind;
  player[2].analysis = category::fivekind;
  player[5].analysis = 0;
  EXPECT_EQ(ranking(), (std::vector<int>{5, 4, 1, 2, 3}));
}

TEST_F(Showdown, EqualHandsKeepSeatOrder) {
  deal({"Qh 10d 8c 6s 3h", "Kh 10d 8c 6s 3h", "Kd Jd 8c 6s 3h", "Kc 10h 8s 6d 3s",
        "Kh Kd Kc 7s 3h"});
  // Seats 2 and 4 hold the same values.
  EXPECT_EQ(ranking(), (std::vector<int>{5, 3, 2, 4, 1}));

  deal({"Kc 10h 8s 6d 3s", "Kh 10d 8c 6s 3h", "Ks 10c 8d 6h 3d", "Kd 10s 8h 6c 3c",
        "Kh 10d 8c 6s 2h"});
  EXPECT_EQ(ranking(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Showdown, DecidedAtTheSecondKeyCard) {
  // Kings paired by the wild card; the next key card decides.
  deal({"Kh 9d 8c 6s 3h", "Kh 10d 8c 6s 3h", "Kd Jd 8c 6s 3h", "Kc 10h 8s 7d 3s",
        "Kh 10d 9c 6s 2h"});
  EXPECT_EQ(ranking(), (std::vector<int>{3, 5, 4, 2, 1}));
  EXPECT_EQ(keyvalues(player[3]), (std::vector<int>{13, 11, 8, 6}));
}

TEST_F(Showdown, FoldedSeatsAreRankedLikeTheRest) {
  deal(
      {"Kh 10d 8c 6s 3h", "Kh 9d 9c 5s 3h", "Kh Kd 3s 3h 3d", "9h 8d 7c 6s 3h", "Qh 10d 8c 6s 3h"});
  player[3].playing = 0;
  player[1].playing = 0;
  EXPECT_EQ(ranking(), (std::vector<int>{3, 4, 2, 1, 5}));
  EXPECT_EQ(player[3].playing, 0);
}

TEST_F(Showdown, ListsThatAgreeAsFarAsTheShorterReachesTie) {
  // A straight completed by two wild cards keeps two key cards fewer than one
  // completed by one.
  deal(
      {"10h 9d 6c 3s 3h", "10d 9h 8c 6s 2h", "9h 7d 5c 4s 2h", "9h 7d 5c 4s 2h", "9h 7d 5c 4s 2h"});
  EXPECT_EQ(ranking(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(keyvalues(player[1]), (std::vector<int>{10, 10}));
  EXPECT_EQ(keyvalues(player[2]), (std::vector<int>{10, 10, 9, 8}));
  deal(
      {"10d 9h 8c 6s 2h", "10h 9d 6c 3s 3h", "9h 7d 5c 4s 2h", "9h 7d 5c 4s 2h", "9h 7d 5c 4s 2h"});
  EXPECT_EQ(ranking(), (std::vector<int>{1, 2, 3, 4, 5}));

  // A six-card flush lists five key cards or six; what the shorter list holds
  // past its end, left from before, makes no difference.
  for (const std::int16_t stale : {2, 14}) {
    deal({"Kh 9h 7h 5h 4h 3d", "Kh 9h 7h 5h 4c 3d", "9h 7d 5c 4s 2h", "9h 7d 5c 4s 2h",
          "9h 7d 5c 4s 2h"});
    player[2].alist.cards[6].value = stale;
    EXPECT_EQ(ranking(), (std::vector<int>{1, 2, 3, 4, 5})) << stale;
    EXPECT_EQ(player[1].alist.count, 6);
    EXPECT_EQ(player[2].alist.count, 5);
    EXPECT_EQ(player[2].alist.cards[6].value, stale);
  }
}

TEST_F(Showdown, NoSeatStandsAfterASeatItBeats) {
  struct table {
    const char* name;
    std::array<std::string_view, 5> seats;
    std::array<std::int16_t, 5> playing;
    std::vector<int> order;
    int winner;  // the first seat in order still in
  };
  const table cases[] = {
      // Seat 1 ties with the folded seat 2 and loses to seat 3 at the fifth
      // key card; seat 3 wins whichever folded seat holds which hand.
      {"AFoldedSeatBetween",
       {"Kh 10d 8c 6s 4h 2h", "Kd 10c 8h 6d 3s", "Kc 10s 8s 6c 5h 2d", "Qs 9h 7h 4d 3h",
        "Jc 9d 7c 5c 4c"},
       {1, 0, 1, 0, 0},
       {2, 3, 1, 4, 5},
       3},
      {"TheFoldedHandsSwapped",
       {"Kh 10d 8c 6s 4h 2h", "Qs 9h 7h 4d 3h", "Kc 10s 8s 6c 5h 2d", "Kd 10c 8h 6d 3s",
        "Jc 9d 7c 5c 4c"},
       {1, 0, 1, 0, 0},
       {3, 1, 4, 2, 5},
       3},
      {"TiesKeepSeatOrder",
       {"Qh 10d 8c 6s 3h", "Kh 10d 8c 6s 3h", "Jh 9d 7c 5s 4h", "Kc 10h 8s 6d 3s",
        "Qc 10c 8h 6h 3c"},
       {1, 1, 1, 1, 1},
       {2, 4, 1, 5, 3},
       2},
      {"TheBestHandsFolded",
       {"Qh 10d 8c 6s 3h", "Kh 10d 8c 6s 3h", "Kd Jd 8c 6s 3h", "Kc 10h 8s 6d 3s",
        "Kh Kd Kc 7s 3h"},
       {1, 1, 0, 1, 0},
       {5, 3, 2, 4, 1},
       2},
  };
  for (const table& c : cases) {
    SCOPED_TRACE(c.name);
    deal(c.seats);
    for (std::int16_t s = 1; s <= players; ++s) player[s].playing = c.playing[s - 1];
    EXPECT_EQ(ranking(), c.order);
    const auto in = std::find_if(order.begin() + 1, order.end(),
                                 [](std::int16_t s) { return player[s].playing == 1; });
    ASSERT_NE(in, order.end());
    EXPECT_EQ(*in, c.winner);
  }
}

// Random tables, dealt as the game holds them (five cards highest first, a
// sixth behind them for a seat that stayed in): each place takes the lowest
// seat that none of the seats still to place beats.
TEST_F(Showdown, RandomTablesPlaceTheLowestUnbeatenSeat) {
  std::mt19937 gen(20261224);
  std::array<std::int16_t, 52> deck{};
  for (std::int16_t c = 0; c < 52; ++c) deck[c] = c;
  for (int table = 0; table < 20'000; ++table) {
    std::shuffle(deck.begin(), deck.end(), gen);
    const std::int16_t* next = deck.data();
    for (std::int16_t s = 1; s <= players; ++s) {
      player[s] = hand{};
      const auto give = [&] { player[s].add(2 + *next / 4, 1 + *next % 4, 1), ++next; };
      for (int c = 0; c < 5; ++c) give();
      player[s].arrange();
      if (gen() % 2) give();
    }
    arrangehands();
    std::array<bool, 6> placed{};
    for (std::int16_t p = 1; p <= players; ++p) {
      std::int16_t best = 1;
      const auto beaten = [&](std::int16_t s) {
        for (std::int16_t t = 1; t <= players; ++t) {
          if (!placed[t] && beats(player[t], player[s])) return true;
        }
        return false;
      };
      while (best <= players && (placed[best] || beaten(best))) ++best;
      ASSERT_EQ(order[p], best) << "table " << table << ", place " << p;
      placed[best] = true;
    }
  }
}

}  // namespace
}  // namespace guts
