// A round of guts and the loop of rounds. Each step of a round is a function
// of its own, called in the order of play; the steps that read the user's
// answers return false when the input has ended, and the game then stops.
#pragma once

#include <cstdint>

#include "evaluation/odds.h"
#include "table/view.h"

namespace guts {

// What a round tells beyond the game itself.
struct extras {
  bool odds = false;  // the odds of staying in, at "Another card"
};

// Plays rounds until the user declines another hand or the input ends; the
// number of rounds begun, the one the input ended in included, counted on
// from the rounds a game kept had played.
std::int32_t playguts(std::int32_t played = 0, extras told = {});

// The number of the round in play, from 1.
std::int32_t roundnumber();

// Plays one round; again receives the answer to "Another hand?". False when
// the input ended before the round was over, or the watcher ended the game.
bool playround(char& again, extras told = {});

// Who watches whole games round by round, as the web edition does to keep
// the game after each round and tests do to see it: the watcher is called
// once each round is settled and its results shown, before "Another hand?"
// is asked, and the game ends there when it returns false.
// setroundwatcher returns the one it replaces; nullptr puts back the default,
// which always goes on.
using roundwatcher = bool (*)();
roundwatcher setroundwatcher(roundwatcher w);

// What the user can see at "Another card": the odds' only input.
sight seen();

// Every seat in, no card dealt; the views told of a new round.
void resetround();
// Each seat antes into the pot and is dealt five cards, the user's face up.
void anteanddeal();
// The user's hand analysed and the table after the deal told.
void firsttable();
// Each computer seat folds or takes a sixth card.
void computerdecisions();
// The user stays in with a sixth card on "y" or "Y", its hand analysed
// again with it, and folds otherwise; told the odds first when asked for.
bool userdecision(extras told = {});
// The number of seats still in.
std::int16_t seatsin();
// With one seat left in, folded computer seats holding three of a kind or
// better may come back with another card, each told against that one seat.
void comeback();
// Every hand turned up and analysed, the table redrawn, the seats ranked.
void reveal();
// The first seat of the showdown order that is still in; 0 when none is.
std::int16_t winner();
// The winner takes the pot; every other seat in pays that amount into the
// next pot. What it moved, seat by seat.
settlement settle(std::int16_t z);
// Names the winner and settles, or announces a re-deal.
void announce();
// Each computer seat's hand or "Folded" in its status field.
void computerresults();
// Asks "Another hand?"; false when the input has ended.
bool anotherhand(char& again);

}  // namespace guts
