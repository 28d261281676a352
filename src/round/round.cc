#include "round/round.h"

#include "cards/deck.h"
#include "cards/rules.h"
#include "evaluation/analyze.h"
#include "evaluation/showdown.h"
#include "platform/console.h"
#include "platform/pause.h"
#include "round/computer.h"
#include "round/saturating.h"
#include "state/game.h"
#include "table/display.h"

namespace guts {
namespace {

using namespace rules;

// Deals one card from the deck onto the seat's hand.
void dealto(std::int16_t seat, std::int16_t faceup) {
  std::int16_t t = 0, u = 0;
  randcard(t, u);
  player[seat].add(t, u, faceup);
}

bool goon() {
  return true;
}

roundwatcher watcher = goon;
bool oddstold = false;

}  // namespace

void resetround() {
  for (std::int16_t s = 1; s <= players; ++s) player[s].playing = 1;
  // Once is enough: it empties the deck's marks and every seat's cards.
  clearall();
  clearscreen();
}

void anteanddeal() {
  for (std::int16_t s = 1; s <= players; ++s) {
    player[s].money = addmoney(player[s].money, -ante);
    pot = addpot(pot, ante);
    for (std::int16_t c = 1; c <= cardsdealt; ++c) dealto(s, s == 1 ? 1 : 0);
    player[s].arrange();
  }
}

void firsttable() {
  drawhands();
  pause(tablepause);
}

void computerdecisions() {
  for (std::int16_t s = 2; s <= players; ++s) {
    if (computerfolds(s)) {
      player[s].playing = 0;
      showfolded(s);
    } else {
      dealto(s, 0);
      showcards(s);
    }
    pause(decisionpause);
  }
}

bool tellodds(bool on) {
  const bool old = oddstold;
  oddstold = on;
  return old;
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

bool userdecision() {
  if (oddstold) showodds(estimate(seen()));
  askcard();
  char tempch = 0;
  if (!readanswer(tempch)) return false;
  if (tempch == 'y' || tempch == 'Y') {
    // The sixth card first shows at the showdown.
    dealto(1, 1);
  } else {
    player[1].playing = 0;
    showfolded(1);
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
  for (std::int16_t s = 2; s <= players; ++s) {
    if (!computercomesback(s)) continue;
    showcomeback(s);
    pause(comebackpause);
    player[s].playing = 1;
    dealto(s, 0);
  }
}

void showdown() {
  for (std::int16_t s = 1; s <= players; ++s) {
    player[s].turnup();
    analyze(player[s], wild);
  }
  drawhands();
  arrangehands();
}

std::int16_t winner() {
  for (std::int16_t p = 1; p <= players; ++p) {
    if (player[order[p]].playing == 1) return order[p];
  }
  return 0;
}

void settle(std::int16_t z) {
  const std::uint32_t oldpot = pot;
  pot = 0;
  for (std::int16_t s = 1; s <= players; ++s) {
    if (s == z || player[s].playing == 0) continue;
    player[s].money = addmoney(player[s].money, -std::int64_t{oldpot});
    pot = addpot(pot, oldpot);
  }
  player[z].money = addmoney(player[z].money, oldpot);
}

void announce() {
  const std::int16_t z = winner();
  if (z > 0) {
    showwinner(z);
    settle(z);
  } else {
    // The pot carries over to the next round.
    showredeal();
  }
}

void computerresults() {
  for (std::int16_t s = 2; s <= players; ++s) showstatus(s);
}

bool anotherhand(char& again) {
  askanother();
  return readanswer(again);
}

bool playround(char& again) {
  resetround();
  anteanddeal();
  firsttable();
  computerdecisions();
  if (!userdecision()) return false;
  comeback();
  showdown();
  announce();
  computerresults();
  return watcher() && anotherhand(again);
}

roundwatcher setroundwatcher(roundwatcher w) {
  roundwatcher old = watcher;
  watcher = w ? w : goon;
  return old;
}

std::int32_t playguts() {
  // The first round is always played.
  char again = ' ';
  std::int32_t rounds = 0;
  while (again != 'n' && again != 'N') {
    ++rounds;
    if (!playround(again)) break;
  }
  return rounds;
}

}  // namespace guts
