#include "round/computer.h"

#include "cards/random.h"
#include "cards/rules.h"
#include "evaluation/analyze.h"
#include "state/game.h"

namespace guts {

using namespace rules;

bool computerfolds(std::int16_t seat) {
  const std::int16_t code = analyze(player[seat], wild);
  return code <= foldsupto && randomnumber() % draws >= draws - foldingdraws &&
         player[seat].wildcount < keepsinwithwilds;
}

bool computercomesback(std::int16_t seat) {
  return player[seat].analysis >= comesbackfrom && player[seat].playing == 0 &&
         randomnumber() % draws < comingbackdraws;
}

}  // namespace guts
