#include "round/round.h"

#include <iostream>
#include <string>

#include "cards/deck.h"
#include "cards/random.h"
#include "evaluation/showdown.h"
#include "platform/console.h"
#include "platform/pause.h"
#include "round/game.h"
#include "round/saturating.h"
#include "table/display.h"
#include "terminal/anscolor.h"

namespace guts {
namespace {

constexpr std::int16_t ante = 5;
constexpr std::int16_t cardsdealt = 5;

// Deals one card from the deck onto the seat's hand.
void dealto(std::int16_t seat, std::int16_t faceup) {
  std::int16_t t = 0, u = 0;
  randcard(t, u);
  player[seat].add(t, u, faceup);
}

// A computer seat folds on three of a kind or less, about five times in
// seven, unless it holds two wild cards or more. The random number is drawn
// only for a hand that could fold.
bool folds(std::int16_t seat) {
  const std::int16_t code = player[seat].analyze(wild);
  return code <= 4 && randomnumber() % 7 >= 2 && player[seat].wildcount <= 1;
}

// A folded seat with three of a kind or better comes back about four times
// in seven.
bool comesback(std::int16_t seat) {
  return player[seat].analysis >= 4 && player[seat].playing == 0 && randomnumber() % 7 <= 3;
}

bool goon() {
  return true;
}

roundwatcher watcher = goon;

}  // namespace

void resetround() {
  for (std::int16_t s = 1; s <= players; ++s) player[s].playing = 1;
  // Once is enough: it empties the deck's marks and every seat's cards.
  clearall();
  std::cout << clearscr;
  std::cout.flush();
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
  pause(std::chrono::seconds{1});
}

void computerdecisions() {
  for (std::int16_t s = 2; s <= players; ++s) {
    if (folds(s)) {
      player[s].playing = 0;
      locate(statuscolumn, nameline(s));
      std::cout << white << "Folded";
    } else {
      dealto(s, 0);
      locate(1, cardline(s));
      player[s].draw();
    }
    pause(std::chrono::seconds{1});
  }
}

bool userdecision() {
  locate(1, promptline);
  pause(std::chrono::seconds{2});
  // No colour of its own: the prompt shows in the colour the last move left.
  std::cout << " Another card (y,N)? ";
  char tempch = 0;
  if (!readanswer(tempch)) return false;
  if (tempch == 'y' || tempch == 'Y') {
    // The sixth card first shows at the showdown.
    dealto(1, 1);
  } else {
    player[1].playing = 0;
    locate(statuscolumn, nameline(1));
    // The blanks wipe out the description of the user's hand.
    std::cout << white << "Folded" << std::string(27, ' ');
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
    if (!comesback(s)) continue;
    // Each message overwrites the one before; the blanks wipe out its tail.
    locate(1, messageline);
    std::cout << lightred << nameof(player[s]) << " will keep him honest." << std::string(11, ' ');
    pause(std::chrono::seconds{2});
    player[s].playing = 1;
    dealto(s, 0);
  }
}

void showdown() {
  for (std::int16_t s = 1; s <= players; ++s) {
    player[s].turnup();
    player[s].analyze(wild);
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
  locate(1, messageline);
  const std::int16_t z = winner();
  if (z > 0) {
    std::cout << yellow << nameof(player[z]) << " is the winner.";
    settle(z);
  } else {
    // The pot carries over to the next round.
    std::cout << yellow << "Re-deal...";
  }
}

void computerresults() {
  for (std::int16_t s = 2; s <= players; ++s) {
    locate(statuscolumn, nameline(s));
    std::cout << white;
    if (player[s].playing == 0) {
      std::cout << "Folded";
    } else {
      result(player[s]);
    }
  }
}

bool anotherhand(char& again) {
  locate(1, closingline);
  std::cout.flush();
  pause(std::chrono::seconds{3});
  std::cout << yellow << "Another hand? (Y,N): ";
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

void playguts() {
  // The first round is always played.
  char again = ' ';
  while (again != 'n' && again != 'N') {
    if (!playround(again)) return;
  }
}

}  // namespace guts
