/*
 * Decides for the computer seats by the code analyze gives a hand. computercomesback reads the
 * code stored in the seat, so the hand must have been analysed before.
 */
#include "round/computer.h"

#include "cards/random.h"
#include "cards/rules.h"
#include "evaluation/analyze.h"
#include "evaluation/judgement.h"
#include "state/game.h"

namespace guts {
namespace {

// A draw of the game's random sequence, 0 to draws - 1.
std::int16_t draw() {
  return static_cast<std::int16_t>(randomnumber() % rules::draws);
}

}  // namespace

bool computerfolds(std::int16_t seat) {
  const std::int16_t code = analyze(player[seat], wild);
  // The draw stands last behind &&, so a hand whose code settles the matter uses up no random
  // number.
  return foldisdrawn(code) && foldson(code, player[seat].wildcount, draw());
}

bool computercomesback(std::int16_t seat) {
  const bool folded = player[seat].playing == 0;
  const std::int16_t code = player[seat].analysis;
  return comebackisdrawn(folded, code) && comesbackon(folded, code, draw());
}

}  // namespace guts
