/*
 * Sets a hand's analysis code, wild cards and draw against the limits in the rules, keeping no
 * state between calls.
 */
#include "evaluation/judgement.h"

#include "cards/rules.h"

namespace guts {

using namespace rules;

bool foldisdrawn(std::int16_t analysis) {
  return analysis <= foldsupto;
}

bool foldingdraw(std::int16_t drawn) {
  // With seven draws of which five fold, 7 - 5 = 2, so draws 2 to 6 fold.
  return drawn >= draws - foldingdraws;
}

bool foldson(std::int16_t analysis, std::int16_t wildcount, std::int16_t drawn) {
  return foldisdrawn(analysis) && foldingdraw(drawn) && wildcount < keepsinwithwilds;
}

bool comebackisdrawn(bool folded, std::int16_t analysis) {
  return folded && analysis >= comesbackfrom;
}

bool comesbackon(bool folded, std::int16_t analysis, std::int16_t drawn) {
  return comebackisdrawn(folded, analysis) && drawn < comingbackdraws;
}

}  // namespace guts
