#include "round/round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "cards/category.h"
#include "cards/deck.h"
#include "cards/rules.h"
#include "e2e/prompts.h"
#include "evaluation/odds.h"
#include "state/game.h"
#include "support/bytes.h"
#include "support/capture.h"
#include "support/events.h"
#include "support/freshgame.h"
#include "support/testhand.h"
#include "table/display.h"
#include "terminal/anscolor.h"

namespace guts {
namespace {

using e2e::cardprompt;
using e2e::handprompt;
using testing::capture;
using testing::comesback;
using testing::events;
using testing::folds;
using testing::occurrences;
using testing::pausemark;
using testing::scriptof;
using testing::stays;
using testing::staysout;
using testing::total;

// Five hands that each make a pair with their one wild card, the lowest:
// nobody holds three of a kind, so every computer seat draws a number for
// its decision and no folded seat can come back.
constexpr std::string_view pairs =
    "Ah Qd 9c 6s 3h  Kh Jd 8c 5s 2d  Ac Qh 8d 6c 4s  Kc Jh 9d 7s 3d  Ks Jc 9h 7d 2c";

const std::string userfolds = events::mark("folds", 1);

// The deal of the pairs with every computer seat folding.
scriptof allfold() {
  scriptof s;
  s.cards(pairs).number(folds).number(folds).number(folds).number(folds);
  return s;
}

class Round : public testing::freshgame {
 protected:
  void SetUp() override {
    freshgame::SetUp();
    seat();
  }
  // Plays until the game ends and returns everything it wrote.
  static std::string play(std::string input, extras told = {}) {
    capture io(std::move(input));
    playguts(0, told);
    return io.take();
  }
  // Plays so, the views watched in place of the table: the events and the
  // pauses in their order.
  static std::string watched(std::string input) {
    const events seen;
    return play(std::move(input));
  }
};

TEST_F(Round, TheFirstTableShowsTheAntesPaid) {
  feed(allfold());
  const std::string out = watched("n\nn\n");
  EXPECT_TRUE(out.starts_with(events::mark("seated", 0) + events::mark("newround") +
                              events::mark("dealt: pot 25, money 4995 4995 4995 4995 4995") +
                              pausemark(1)))
      << out;
}

TEST_F(Round, OnlyNOrCapitalNEndsTheGame) {
  struct answer {
    const char* again;
    std::size_t rounds;
  };
  const answer answers[] = {{"n", 1}, {"N", 1}, {"y", 2}, {"Y", 2}, {"x", 2}, {"7", 2}};
  for (const auto& a : answers) {
    const std::string out = play(std::string("n\n") + a.again + "\nn\nn\n");
    EXPECT_EQ(occurrences(out, handprompt), a.rounds) << a.again;
  }
}

TEST_F(Round, OnlyYOrCapitalYKeepsTheUserIn) {
  struct answer {
    const char* card;
    std::int16_t playing, count;
  };
  const answer answers[] = {{"y", 1, 6}, {"Y", 1, 6}, {"n", 0, 5}, {"N", 0, 5}, {"q", 0, 5}};
  for (const auto& a : answers) {
    feed(allfold().cards("Tc"));
    const std::string out = watched(std::string(a.card) + "\nn\n");
    EXPECT_EQ(player[1].playing, a.playing) << a.card;
    EXPECT_EQ(player[1].count, a.count) << a.card;
    EXPECT_EQ(occurrences(out, userfolds), a.playing ? 0u : 1u) << a.card;
  }
}

TEST_F(Round, TheUsersSixthCardShowsFirstAtTheShowdown) {
  feed(allfold().cards("Tc"));
  const std::string out = play("y\nn\n");
  // Right after the answer the screen is cleared for the showdown.
  const std::size_t asked = out.find(cardprompt) + cardprompt.size();
  EXPECT_EQ(out.substr(asked, std::string_view(clearscr).size()), clearscr);
  EXPECT_EQ(player[1].cards[6].value, 10);
  EXPECT_EQ(player[1].cards[6].suit, 3);
}

TEST_F(Round, EmptyLinesAnswerNothing) {
  feed(allfold().cards("Tc"));
  const std::string out = play("\n\n   \n\t\ny\n\n \nn\n");
  EXPECT_EQ(player[1].count, 6);
  EXPECT_EQ(occurrences(out, handprompt), 1u);
}

TEST_F(Round, YesAnswersThreePrompts) {
  // y keeps the user in, e asks for another hand, s folds in the second.
  const std::string out = watched("yes\nn\n");
  EXPECT_EQ(occurrences(out, events::mark("ask card")), 2u);
  EXPECT_EQ(occurrences(out, events::mark("ask hand")), 2u);
  EXPECT_EQ(occurrences(out, userfolds), 1u);
  EXPECT_GT(out.find(userfolds), out.find(events::mark("ask hand")));
  EXPECT_EQ(player[1].playing, 0);
}

TEST_F(Round, WhenEveryoneFoldsThePotCarriesOver) {
  scriptof twice = allfold();
  const auto again = allfold().numbers;
  twice.numbers.insert(twice.numbers.end(), again.begin(), again.end());
  feed(twice);
  const std::string out = watched("n\ny\nn\nn\n");
  EXPECT_EQ(occurrences(out, events::mark("redeal", 25)), 1u) << out;
  EXPECT_NE(out.find(events::mark("dealt: pot 50, money 4990 4990 4990 4990 4990")),
            std::string::npos)
      << out;
  EXPECT_EQ(occurrences(out, events::mark("redeal", 50)), 1u) << out;
  EXPECT_EQ(pot, 50u);
  for (std::int16_t s = 1; s <= players; ++s) EXPECT_EQ(player[s].money, 4990) << s;
}

TEST_F(Round, TheOnlySeatInTakesThePot) {
  feed(allfold().cards("Tc"));
  const std::string out = watched("y\nn\n");
  EXPECT_NE(out.find(events::mark("wins 1: 25 0 0 0 0")), std::string::npos) << out;
  EXPECT_EQ(player[1].money, 5020);
  EXPECT_EQ(pot, 0u);
  EXPECT_EQ(total(), 25000);
}

// Whatever the name, the table shows it as printable text, cut on its name
// line, and the winner's message shows it whole.
TEST_F(Round, NamesShowAsPrintableTextCutOnTheirLineWholeInMessages) {
  using namespace std::string_literals;
  struct shown {
    const char* what;
    std::string name, line, message;
  };
  const shown cases[] = {
      {"3 characters", "Ann", "Ann", "Ann"},
      {"16 characters", "Maximilianus-Aug", "Maximilianus-Aug", "Maximilianus-Aug"},
      {"17 characters", "Maximilianus-Augu", "Maximilianus-Aug", "Maximilianus-Augu"},
      {"19 characters", "Maximilianus-August", "Maximilianus-Aug", "Maximilianus-August"},
      {"UTF-8, cut after a character of two bytes", "Zo\u00eb-Maximilian-\u00d8y",
       "Zo\u00eb-Maximilian-\u00d8", "Zo\u00eb-Maximilian-\u00d8y"},
      {"an escape", "\x1b[31mRed", "?[31mRed", "?[31mRed"},
      {"an arrow key", "Ann\x1b[A", "Ann?[A", "Ann?[A"},
      {"a C1 control",
       "\xc2\x9b"
       "31mAnn",
       "?31mAnn", "?31mAnn"},
      {"a NUL", "A\0nn"s, "A?nn", "A?nn"},
      {"a NUL first and last", "\0Ann\0"s, "?Ann?", "?Ann?"},
      {"invalid UTF-8", "Ann\xff\xc3x", "Ann??x", "Ann??x"},
  };
  for (const shown& c : cases) {
    SetUp();
    name(1, c.name);
    feed(allfold().cards("Tc"));
    const std::string out = play("y\nn\n");
    EXPECT_EQ(occurrences(out, std::string(yellow) + c.line + "  $4995"), 2u) << c.what;
    EXPECT_NE(out.find(std::string(yellow) + c.message + std::string(winnerwords)),
              std::string::npos)
        << c.what;
    EXPECT_EQ(nameof(player[1]), c.name) << c.what << ": stored";
    TearDown();
  }
}

TEST_F(Round, EndOfInputEndsTheGameAtOnce) {
  // Nothing more is written and no pause follows the prompt left unanswered.
  struct ending {
    const char* input;
    std::string_view lastprompt;
    std::size_t rounds;
  };
  const ending endings[] = {
      {"", cardprompt, 1}, {"n\n", handprompt, 1}, {"n\ny\n  \n", cardprompt, 2}};
  for (const auto& e : endings) {
    const std::string out = play(e.input);
    EXPECT_TRUE(out.ends_with(e.lastprompt)) << '"' << e.input << '"';
    EXPECT_EQ(occurrences(out, cardprompt), e.rounds) << '"' << e.input << '"';
  }
}

// The steps of a round, one by one, on a hand-made state.

TEST_F(Round, ComputerSeatsFoldOrTakeASixthHiddenCard) {
  feed(scriptof{}.cards(pairs).number(folds).number(stays).cards("Th").number(9).number(8).cards(
      "Td"));
  capture out;
  const events seen;
  anteanddeal();
  computerdecisions();
  // 9 mod 7 is 2 and folds; 8 mod 7 is 1 and stays.
  EXPECT_EQ(out.take(), events::mark("folds", 2) + pausemark(1) + events::mark("staysin", 3) +
                            pausemark(1) + events::mark("folds", 4) + pausemark(1) +
                            events::mark("staysin", 5) + pausemark(1));
  const std::int16_t playing[] = {1, 0, 1, 0, 1};
  for (std::int16_t s = 1; s <= players; ++s) EXPECT_EQ(player[s].playing, playing[s - 1]) << s;
  // The sixth card goes behind the others, unsorted.
  EXPECT_EQ(player[3].count, 6);
  EXPECT_EQ(player[3].cards[6].value, 10);
  EXPECT_EQ(player[3].cards[6].faceup, 0);
  EXPECT_EQ(testing::scripted, testing::script.size());
}

TEST_F(Round, TheAnteAndTheDeal) {
  feed(scriptof{}.cards(pairs));
  anteanddeal();
  EXPECT_EQ(pot, 25u);
  for (std::int16_t s = 1; s <= players; ++s) {
    EXPECT_EQ(player[s].money, 4995);
    EXPECT_EQ(player[s].count, 5);
    for (std::int16_t p = 1; p <= 5; ++p) EXPECT_EQ(player[s].cards[p].faceup, s == 1 ? 1 : 0);
  }
  // Sorted highest first: seat 2 was dealt K J 8 5 2.
  EXPECT_EQ(player[2].cards[1].value, 13);
  EXPECT_EQ(player[2].cards[5].value, 2);
}

TEST_F(Round, AStraightNeverFoldsAndTwoWildCardsAlwaysStay) {
  // Sam: 9 8 7 6 and a wild 5, a straight, draws no number. Fred: K Q 8 and
  // two wild 2s, three of a kind with two wild cards, draws one and stays
  // whatever it is. Joe and Englebert hold pairs and fold on theirs.
  feed(scriptof{}
           .cards("Ah Qd 9c 6s 3h  9h 8d 7c 6h 5s  Kh Qh 8c 2s 2h  Kc Jh 9d 7s 3d  Ks Jc 9s 7d 2c")
           .cards("Th")
           .number(folds)
           .cards("Td")
           .number(folds)
           .number(folds));
  capture out;
  anteanddeal();
  computerdecisions();
  EXPECT_EQ(player[2].analysis, 5);
  EXPECT_EQ(player[3].wildcount, 2);
  const std::int16_t playing[] = {1, 1, 1, 0, 0};
  for (std::int16_t s = 1; s <= players; ++s) EXPECT_EQ(player[s].playing, playing[s - 1]) << s;
  EXPECT_EQ(player[2].cards[6].value, 10);
  EXPECT_EQ(player[3].cards[6].value, 10);
  EXPECT_EQ(testing::scripted, testing::script.size());
}

// The user and Sam stay with pairs, Fred holds four queens and never
// folds, Joe and Englebert fold.
scriptof fredwins() {
  return scriptof{}
      .cards("Ah Qd 9c 6s 3h  Kh Jd 8c 5s 2d  Ac Qh Qs Qc 4s  Kc Jh 9d 7s 3d  Ks Jc 9h 7d 2c")
      .number(stays)
      .cards("Th")
      .cards("Td")
      .number(folds)
      .number(folds)
      .cards("Tc");
}

TEST_F(Round, TheBestHandStillInWinsAndTheOtherStayersPay) {
  // The user and Sam stay with pairs; Fred holds four queens and never
  // folds; Joe and Englebert fold. Fred wins the pot of 25, the user and Sam
  // each pay 25 into the next one.
  feed(fredwins());
  const std::string out = watched("y\nn\n");
  // The winner, what each seat's money moved, and then the computer seats'
  // results, once the hands are turned up.
  EXPECT_NE(out.find(events::mark("showdown") + events::mark("wins 3: -25 -25 25 0 0") +
                     events::mark("results") + events::mark("ready hand")),
            std::string::npos)
      << out;
  const std::int32_t money[] = {4970, 4970, 5020, 4995, 4995};
  for (std::int16_t s = 1; s <= players; ++s) EXPECT_EQ(player[s].money, money[s - 1]) << s;
  EXPECT_EQ(pot, 50u);
  // The results read the hands as analysed at the showdown.
  EXPECT_EQ(player[2].analysis, category::pair);
  EXPECT_EQ(player[3].analysis, category::fourkind);
  EXPECT_EQ(testing::scripted, testing::script.size());
}

std::vector<std::string> heard;

void listen(std::string_view line) {
  heard.emplace_back(line);
}

TEST_F(Round, TheRoundIsToldInWordsInTheOrderOfPlay) {
  feed(fredwins());
  heard.clear();
  const views old = showviews({false, listen});
  const std::string out = play("y\nn\n");
  showviews(old);
  const std::string user = "ace of hearts, queen of diamonds, nine of clubs, six of spades";
  const std::string sam = "king of hearts, jack of diamonds, eight of clubs, five of spades";
  const std::string fred = "ace of clubs, queen of hearts, queen of spades, queen of clubs";
  const std::string joe = "king of clubs, jack of hearts, nine of diamonds, seven of spades";
  const std::string englebert = "king of spades, jack of clubs, nine of hearts, seven of diamonds";
  const std::vector<std::string> told = {
      "Everyone starts with $5,000; the ante is $5.",
      "Round 1. The pot is $25.",
      "Your cards: " + user + ", three of hearts.",
      "Wild: three of hearts.",
      "Your hand: pair, ace.",
      "Sam stays in.",
      "Fred stays in.",
      "Joe folds.",
      "Englebert folds.",
      "Another card (y,N)?",
      "You stay in.",
      "Your sixth card: ten of clubs.",
      "Ann is in: " + user + ", three of hearts, ten of clubs; pair, ace.",
      "Sam is in: " + sam + ", two of diamonds, ten of hearts; pair, king.",
      "Fred is in: " + fred + ", four of spades, ten of diamonds; four of a kind, queen.",
      "Joe folded: " + joe + ", three of diamonds; pair, king.",
      "Englebert folded: " + englebert + ", two of clubs; pair, king.",
      "Fred is the winner.",
      "Fred takes $25.",
      "Into the next pot: Ann $25, Sam $25.",
      "Money: Ann $4,970, Sam $4,970, Fred $5,020, Joe $4,995, Englebert $4,995.",
      "Another hand? (Y,N):",
  };
  EXPECT_EQ(heard, told);
  // Instead of the table: its pauses alone, the same as the table's.
  EXPECT_EQ(out, pausemark(1) + pausemark(1) + pausemark(1) + pausemark(1) + pausemark(1) +
                     pausemark(2) + pausemark(3));
}

TEST_F(Round, TheNarrationBesideTheTableChangesNoByteOfIt) {
  feed(fredwins());
  const std::string drawn = play("y\nn\n");
  testing::freshstate();
  seat();
  feed(fredwins());
  heard.clear();
  const views old = showviews({true, listen});
  const std::string beside = play("y\nn\n");
  showviews(old);
  EXPECT_EQ(testing::visible(beside), testing::visible(drawn));
  // Told as alone, and the answers too, which only the table's echo shows.
  ASSERT_EQ(heard.size(), 24u);
  EXPECT_EQ(heard[9], "Another card (y,N)?");
  EXPECT_EQ(heard[10], "You answer y.");
  EXPECT_EQ(heard[11], "You stay in.");
  EXPECT_EQ(heard[23], "You answer n.");
}

// The estimate at the question is of what the user saw: the five cards,
// the rule, the pot, and each seat's choice, the last seat's too.
TEST_F(Round, TheOddsAreWeighedFromWhatTheUserSaw) {
  // Sam, Fred and Englebert stay in, Joe folds.
  feed(scriptof{}
           .cards("As Ad 9c 6s 3h" + std::string(pairs.substr(14)))
           .number(stays)
           .cards("Tc")
           .number(stays)
           .cards("Td")
           .number(folds)
           .number(stays)
           .cards("Th"));
  heard.clear();
  const views old = showviews({false, listen});
  play("n\nn\n", extras{.odds = true});
  showviews(old);
  sight seen;
  seen.cards = testing::handof("As Ad 9c 6s 3h");
  seen.wild = wild;
  seen.pot = 25;
  seen.stayed = {false, false, true, true, false, true};
  const odds o = estimate(seen);
  const auto question = std::find(heard.begin(), heard.end(), "Another card (y,N)?");
  ASSERT_NE(question, heard.begin());
  EXPECT_EQ(*(question - 1), oddswords(o));
}

// One seat in and the others folded with the codes given.
void foldedwith(std::int16_t in, std::array<std::int16_t, 6> codes) {
  for (std::int16_t s = 1; s <= players; ++s) {
    player[s].playing = s == in ? 1 : 0;
    player[s].analysis = codes[s];
  }
}

TEST_F(Round, AStrongFoldedSeatMayComeBackWhenOneSeatIsLeft) {
  foldedwith(1, {0, 10, 3, 4, 2, 0});
  feed(scriptof{}.number(comesback).cards("9s"));
  capture out;
  const events seen;
  comeback();
  EXPECT_EQ(out.take(), events::mark("comesback 3 against 1") + pausemark(2));
  EXPECT_EQ(player[3].playing, 1);
  EXPECT_EQ(player[3].count, 1);
  EXPECT_EQ(player[3].cards[1].value, 9);
  EXPECT_EQ(player[3].cards[1].faceup, 0);
  EXPECT_EQ(player[2].playing, 0);   // the user never comes back
  EXPECT_EQ(testing::scripted, 3u);  // one number for the test, two for the card
}

// Every seat that comes back is told against the one seat that was left in.
TEST_F(Round, EachComebackIsToldAgainstTheSeatLeftIn) {
  foldedwith(2, {0, 0, 0, 4, 5, 0});
  feed(scriptof{}.number(comesback).cards("9s").number(comesback).cards("8s"));
  heard.clear();
  const views old = showviews({false, listen});
  capture out;
  comeback();
  showviews(old);
  const std::vector<std::string> told = {"Fred comes back in against Sam.",
                                         "Joe comes back in against Sam."};
  EXPECT_EQ(heard, told);
}

TEST_F(Round, ComebackDrawsOnlyForStrongFoldedSeatsWithOneSeatIn) {
  struct table {
    const char* what;
    std::array<std::int16_t, 6> playing, codes;
    std::int16_t number;
    std::size_t drawn;
    std::int16_t cameback;
  };
  const table tables[] = {
      {"stays out on a number above 3", {0, 1, 0, 0, 0, 0}, {0, 0, 4, 0, 0, 0}, staysout, 1, 0},
      {"no number for less than three of a kind", {0, 1, 0, 0, 0, 0}, {0, 0, 3, 3, 3, 3}, 0, 0, 0},
      {"nobody with two seats in", {0, 1, 1, 0, 0, 0}, {0, 0, 0, 5, 6, 7}, 0, 0, 0},
      {"nobody with no seat in", {0, 0, 0, 0, 0, 0}, {0, 9, 5, 6, 7, 8}, 0, 0, 0},
      {"not the user", {0, 0, 1, 0, 0, 0}, {0, 10, 0, 0, 0, 0}, 0, 0, 0},
      {"a seat in draws nothing", {0, 0, 0, 1, 0, 0}, {0, 0, 0, 9, 0, 0}, 0, 0, 0},
  };
  for (const auto& t : tables) {
    for (std::int16_t s = 1; s <= players; ++s) {
      player[s].playing = t.playing[s];
      player[s].analysis = t.codes[s];
    }
    feed(scriptof{}.number(t.number));
    capture out;
    comeback();
    EXPECT_EQ(testing::scripted, t.drawn) << t.what;
    EXPECT_EQ(out.take(), "") << t.what;
    EXPECT_EQ(seatsin(), std::count(t.playing.begin(), t.playing.end(), 1)) << t.what;
  }
}

TEST_F(Round, SeveralSeatsMayComeBackEachOverwritingTheMessage) {
  foldedwith(1, {0, 0, 0, 4, 0, 8});
  feed(scriptof{}.number(comesback).cards("9s").number(10).cards("9h"));  // 10 mod 7 is 3
  capture out;
  const events seen;
  comeback();
  EXPECT_EQ(out.take(), events::mark("comesback 3 against 1") + pausemark(2) +
                            events::mark("comesback 5 against 1") + pausemark(2));
  EXPECT_EQ(seatsin(), 3);
}

// The first round's table: every seat has paid 5 of its 5000.
void afterantes() {
  for (std::int16_t s = 1; s <= players; ++s) player[s].money = 4995;
  pot = 25;
}

TEST_F(Round, TheWinnerTakesThePotAndEveryOtherSeatInPaysIt) {
  afterantes();
  foldedwith(1, {});
  player[2].playing = 1;
  player[3].playing = 1;
  settle(3);
  const std::int32_t money[] = {4970, 4970, 5020, 4995, 4995};
  for (std::int16_t s = 1; s <= players; ++s) EXPECT_EQ(player[s].money, money[s - 1]) << s;
  EXPECT_EQ(pot, 50u);
  EXPECT_EQ(total(), 25000);
}

TEST_F(Round, APotBeyondSixteenBitsIsPaidWhole) {
  afterantes();
  pot = 100000;
  player[3].money = -94980;  // keeps the total at 25000
  foldedwith(2, {});
  player[1].playing = 1;
  player[4].playing = 1;
  settle(2);
  EXPECT_EQ(player[2].money, 104995);
  EXPECT_EQ(player[1].money, 4995 - 100000);
  EXPECT_EQ(player[4].money, 4995 - 100000);
  EXPECT_EQ(pot, 200000u);
  EXPECT_EQ(total(), 25000);
}

TEST_F(Round, SettlementSaturatesInsteadOfWrapping) {
  pot = 3'000'000'000u;
  foldedwith(1, {});
  player[1].money = 2'000'000'000;
  player[2].playing = 1;
  player[2].money = -2'000'000'000;
  player[3].playing = 1;
  player[3].money = 2'000'000'000;
  settle(1);
  EXPECT_EQ(player[1].money, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(player[2].money, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(player[3].money, -1'000'000'000);
  EXPECT_EQ(pot, std::numeric_limits<std::uint32_t>::max());
}

// Checked at the pause before every "Another hand?", after the settlement.
bool balanced = true;
bool saturated = false;
void checkmoney(milliseconds length) {
  if (length != rules::handpause) return;
  bool atbound = pot == std::numeric_limits<std::uint32_t>::max();
  for (std::int16_t s = 1; s <= players; ++s) {
    atbound = atbound || player[s].money == std::numeric_limits<std::int32_t>::max() ||
              player[s].money == std::numeric_limits<std::int32_t>::min();
  }
  saturated = saturated || atbound;
  if (!saturated && testing::total() != 25000) balanced = false;
}

TEST_F(Round, ALongGameOfStayingKeepsTheMoneyUntilItSaturates) {
  // A user who always stays makes pots multiply: within a few hundred rounds
  // they reach the end of their range, and there they stop.
  setsleeper(checkmoney);
  std::string input;
  for (int r = 0; r < 600; ++r) input += "y y ";
  input += "y n";
  play(input);
  EXPECT_TRUE(balanced);
  EXPECT_TRUE(saturated);
}

}  // namespace
}  // namespace guts
