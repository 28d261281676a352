/*
 * Runs the game as a loop of rounds over the shared seats, pot and wild-card rule. playround calls
 * the steps in a fixed order, each leaving in the seats' cards, playing flags and analysis what
 * later steps read. Deals and computer decisions draw on the same random sequence, so moving one
 * shifts the numbers the others get. Events are told through audience(), and a question left
 * unanswered returns false up to playguts, which ends the loop.
 */
#include "round/round.h"

#include <chrono>

#include "cards/deck.h"
#include "cards/rules.h"
#include "evaluation/analyze.h"
#include "evaluation/showdown.h"
#include "platform/console.h"
#include "platform/pause.h"
#include "round/computer.h"
#include "round/saturating.h"
#include "state/game.h"
#include "state/kept.h"
#include "table/view.h"

namespace guts {
namespace {

using namespace rules;

// Deals one card from the deck onto the seat's hand.
void dealto(std::int16_t seat, std::int16_t faceup) {
  std::int16_t t = 0, u = 0;
  randcard(t, u);
  player[seat].add(t, u, faceup);
}

// The watcher when no test watches: every game goes on.
bool defaultwatcher() {
  return true;
}

roundwatcher watcher = defaultwatcher;
std::int32_t rounds = 0;

// A question after its pause; the cursor waits where it will come meanwhile.
void ask(question q, std::chrono::seconds wait) {
  audience().ready(q);
  pause(wait);
  audience().ask(q);
}

// Reads the answer to a question and tells it; false when the input ended.
bool answer(char& given) {
  if (!readanswer(given)) return false;
  audience().answered({&given, 1});
  return true;
}

}  // namespace

void resetround() {
  for (std::int16_t s = 1; s <= players; ++s) player[s].playing = 1;
  // Once is enough: it empties the deck's marks and every seat's cards.
  clearall();
  audience().newround();
}

void anteanddeal() {
  for (std::int16_t s = 1; s <= players; ++s) {
    // Nothing stops at zero: a seat that cannot cover the ante goes into debt and plays on.
    player[s].money = addmoney(player[s].money, -ante);
    pot = addpot(pot, ante);
    for (std::int16_t c = 1; c <= cardsdealt; ++c) dealto(s, s == 1 ? 1 : 0);
    // Only the five dealt cards are sorted; a sixth is added behind them later and stays there.
    player[s].arrange();
  }
}

void firsttable() {
  analyze(player[1], wild);
  audience().dealt();
  pause(tablepause);
}

void computerdecisions() {
  for (std::int16_t s = 2; s <= players; ++s) {
    if (computerfolds(s)) {
      player[s].playing = 0;
      audience().folds(s);
    } else {
      // Dealt before the next seat decides, so choices and cards alternate in the random sequence.
      dealto(s, 0);
      audience().staysin(s);
    }
    pause(decisionpause);
  }
}

sight seen() {
  sight s;
  for (std::int16_t c = 1; c <= player[1].count; ++c) {
    const card& k = player[1].cards[c];
    s.cards.add(k.value, k.suit, 1);
  }
  s.wild = wild;
  s.pot = pot;
  for (std::int16_t t = 2; t <= players; ++t) s.stayed[t] = player[t].playing == 1;
  return s;
}

bool userdecision(extras told) {
  if (told.odds) audience().weighed(weigh(seen()));
  ask(question::card, cardpause);
  char tempch = 0;
  if (!answer(tempch)) return false;
  if (tempch == 'y' || tempch == 'Y') {
    dealto(1, 1);
    analyze(player[1], wild);
    audience().staysin(1);
  } else {
    player[1].playing = 0;
    audience().folds(1);
  }
  return true;
}

std::int16_t seatsin() {
  std::int16_t in = 0;
  for (std::int16_t s = 1; s <= players; ++s)
    in = static_cast<std::int16_t>(in + player[s].playing);
  return in;
}

void comeback() {
  if (seatsin() != 1) return;
  // Exactly one seat is in, so the search ends within the seats. It is found once, before the
  // loop, because seats coming back set playing too.
  std::int16_t lone = 1;
  while (player[lone].playing == 0) ++lone;
  for (std::int16_t s = 2; s <= players; ++s) {
    if (!computercomesback(s)) continue;
    audience().comesback(s, lone);
    pause(comebackpause);
    player[s].playing = 1;
    dealto(s, 0);
  }
}

void reveal() {
  for (std::int16_t s = 1; s <= players; ++s) {
    player[s].turnup();
    analyze(player[s], wild);
  }
  audience().showdown();
  arrangehands();
}

std::int16_t winner() {
  for (std::int16_t p = 1; p <= players; ++p) {
    // The order ranks folded seats as well, so a better hand that folded is passed over.
    if (player[order[p]].playing == 1) return order[p];
  }
  return 0;
}

// With 25 in the pot, seats 1 to 3 in and z = 3, seats 1 and 2 pay 25 each, seat 3 gains 25 and
// the new pot is 50. z must be a seat in play, which announce ensures by calling this only above
// 0.
settlement settle(std::int16_t z) {
  settlement moved;
  // Starts from minus the old money and adds the new at the end, so each entry is what really
  // moved, even where money stopped at its bound. Widened first, since the lowest 32-bit value has
  // no 32-bit negative.
  for (std::int16_t s = 1; s <= players; ++s) moved.moved[s] = -std::int64_t{player[s].money};
  const std::uint32_t oldpot = pot;
  pot = 0;
  for (std::int16_t s = 1; s <= players; ++s) {
    if (s == z || player[s].playing == 0) continue;
    player[s].money = addmoney(player[s].money, -std::int64_t{oldpot});
    pot = addpot(pot, oldpot);
  }
  player[z].money = addmoney(player[z].money, oldpot);
  for (std::int16_t s = 1; s <= players; ++s) moved.moved[s] += player[s].money;
  return moved;
}

void announce() {
  const std::int16_t z = winner();
  if (z > 0) {
    const settlement moved = settle(z);
    audience().wins(z, moved);
  } else {
    // The pot carries over to the next round.
    audience().redeal(pot);
  }
}

void computerresults() {
  audience().results();
}

bool anotherhand(char& again) {
  ask(question::hand, handpause);
  return answer(again);
}

bool playround(char& again, extras told) {
  resetround();
  anteanddeal();
  firsttable();
  computerdecisions();
  // If the input ends here, the antes stay in the pot and nothing is settled.
  if (!userdecision(told)) return false;
  comeback();
  reveal();
  announce();
  computerresults();
  return watcher() && anotherhand(again);
}

roundwatcher setroundwatcher(roundwatcher w) {
  roundwatcher old = watcher;
  // Null becomes the default, so playround can call the watcher unchecked.
  watcher = w ? w : defaultwatcher;
  return old;
}

std::int32_t roundnumber() {
  return rounds;
}

std::int32_t playguts(std::int32_t played, extras told) {
  // The first round is always played.
  char again = ' ';
  rounds = played;
  audience().seated(played);
  while (again != 'n' && again != 'N') {
    // The count stops at the most a kept game holds, as money stops at its
    // bounds.
    if (rounds < kept::mostrounds) ++rounds;
    if (!playround(again, told)) break;
  }
  return rounds;
}

}  // namespace guts
