// Every word the game writes, each once: the questions and messages of the
// table, the descriptions of hands, the sentences of the game told in words,
// the summary, the notice of a window too small and the problems of the
// settings. Whoever writes a line takes its words from here; the variable
// parts (a name, an amount, a list of cards) come in already written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cards/card.h"
#include "cards/hand.h"
#include "evaluation/odds.h"
#include "state/game.h"
#include "state/kept.h"

namespace guts {

// The computer players' names, by seat from 2; the user names seat 1.
inline constexpr std::array<std::string_view, byseat> computernames = {"",     "",    "Sam",
                                                                       "Fred", "Joe", "Englebert"};

// The questions.
inline constexpr std::string_view namequestion = "Please enter your first name:";
inline constexpr std::string_view cardquestion = "Another card (y,N)?";
inline constexpr std::string_view handquestion = "Another hand? (Y,N):";
// The question after the line that offers a game kept; "n" declines.
inline constexpr std::string_view keptquestion = "Go on with it? (Y,N):";

// The table's messages, after a seat's name or alone.
inline constexpr std::string_view comebackwords = " will keep him honest.";
inline constexpr std::string_view winnerwords = " is the winner.";
inline constexpr std::string_view redealwords = "Re-deal...";

// How a category code is described: its title, key card 1, then " over "
// and key card 2 for the hands named by two ranks, then the tail. The table
// draws the key cards as faces, the narration says them.
struct description {
  std::string_view title;
  bool over = false;
  std::string_view tail;
};

// Indexed by category code; 0 is no analysis.
inline constexpr std::array<description, 11> descriptions = {{
    {},
    {"High card", false, ""},
    {"Pair", false, ""},
    {"Two pair", true, ""},
    {"Three of a kind", false, ""},
    {"Straight", false, " high"},
    {"Flush", false, " high"},
    {"Full house", true, ""},
    {"Four of a kind", false, ""},
    {"Straight flush", false, " high"},
    {"Five of a kind", false, ""},
}};

// Whether a code has a description.
constexpr bool described(int code) {
  return code >= 1 && code < static_cast<int>(descriptions.size());
}

inline constexpr std::string_view titlebreak = " - ";
inline constexpr std::string_view overwords = " over ";
inline constexpr std::string_view foldedword = "Folded";
inline constexpr std::string_view notanalysed = "Serious error - hand not analyzed!";

// Between a name and its money on the table's name line: "Sam  $4995".
inline constexpr std::string_view beforemoney = "  $";

// A seat's name as stored, NULs and all, never read past its 19 bytes.
std::string_view nameof(const hand& h);
// The name as every line shows it: whole, each character that is not
// printable text shown as '?' (the stored name is not changed).
std::string shownname(const hand& h);

// A card as words: "queen of hearts"; a key card, which names a rank only,
// as its rank: "queen".
std::string cardwords(card c);
// Cards from..to of a group as words, one after the other.
std::string cardlist(const cardgroup& g, std::int16_t from, std::int16_t to);
// An analysed hand's description as words: "Two pair, king over nine".
std::string describedwords(const hand& h);

// The one line that sums up a game once it is over: the user's money at the
// end after so many rounds, its change since the start, and the deal played.
std::string summary(const hand& user, std::int32_t rounds, std::int16_t deal);
// The line that offers a game kept: the user's name, money and rounds as
// the summary says them.
std::string keptline(const kept& k);

// The odds of staying in: "Staying in wins 41% of the time, worth -$5
// against folding."
std::string oddswords(const odds& o);

// The notice of a window too small: "guts needs 40x20 or larger; the window
// is 27x20."
std::string toosmallwords(std::string_view needed, std::int16_t columns, std::int16_t rows);

// The sentences of the game told in words, each given its variable parts
// already said.
namespace sentence {
std::string answered(std::string_view answer);
std::string seated(std::string_view starting, std::string_view ante);
std::string round(std::int32_t number, std::string_view pot);
std::string yourcards(std::string_view cards);
std::string wild(std::string_view cards);
std::string yourhand(std::string_view description);
std::string staying(std::string_view name);
inline constexpr std::string_view youstay = "You stay in.";
std::string sixthcard(std::string_view card);
std::string folding(std::string_view name);
inline constexpr std::string_view youfold = "You fold.";
std::string comingback(std::string_view name, std::string_view against);
std::string turnedup(std::string_view name, bool in, std::string_view cards,
                     std::string_view description);
std::string winner(std::string_view name);
std::string takes(std::string_view name, std::string_view amount);
// "Sam $25"; the paid and the money listed one after the other.
std::string owns(std::string_view name, std::string_view amount);
std::string listed(std::string_view list, std::string_view item);
std::string paid(std::string_view list);
std::string redeal(std::string_view carried);
std::string money(std::string_view list);
}  // namespace sentence

// The problems of the settings, naming what there is; the text given is
// printable already.
namespace problem {
std::string deal(std::int32_t last, std::string_view text);
std::string glyphs(std::string_view text);
std::string background(std::string_view text);
std::string flag(std::string_view name, std::string_view text);
}  // namespace problem

}  // namespace guts
