// The rules of the game in numbers: the money, the deal, the pauses between
// the moves of a round, and the judgement of the computer players. Change a
// rule here and every part of the game, its tests and its checks follow.
#pragma once

#include <chrono>
#include <cstdint>

#include "cards/category.h"

namespace guts::rules {

// Every player's money at the start of the game.
inline constexpr std::int32_t startingmoney = 5000;
// What each player pays into the pot every round.
inline constexpr std::int16_t ante = 5;
// The cards each player is dealt; staying in takes one more.
inline constexpr std::int16_t cardsdealt = 5;
// The places a game can start at in the random sequence, each a deal of its
// own: the clock picks one, or the player names it.
inline constexpr std::int16_t startingplaces = 5003;

// The pauses of a round: after the first table, after each
// computer player's decision, before "Another card", after a computer player
// comes back in, and before "Another hand".
inline constexpr std::chrono::seconds tablepause{1};
inline constexpr std::chrono::seconds decisionpause{1};
inline constexpr std::chrono::seconds cardpause{2};
inline constexpr std::chrono::seconds comebackpause{2};
inline constexpr std::chrono::seconds handpause{3};

// A computer player's chances are counted in draws out of seven: a random
// number mod draws.
inline constexpr std::int16_t draws = 7;
// It may fold a hand of three of a kind or less, and then folds on five
// draws in seven, unless it holds two wild cards or more.
inline constexpr std::int16_t foldsupto = category::threekind;
inline constexpr std::int16_t foldingdraws = 5;
inline constexpr std::int16_t keepsinwithwilds = 2;
// Folded with three of a kind or better, it comes back in on four draws in
// seven when only one player is still in.
inline constexpr std::int16_t comesbackfrom = category::threekind;
inline constexpr std::int16_t comingbackdraws = 4;

}  // namespace guts::rules
