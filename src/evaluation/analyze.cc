#include "cards/hand.h"

namespace guts {

// Placeholder until the analysis lands: every hand counts as high card.
std::int16_t hand::analyze(wilds /*wild*/) {
  acards = *this;
  analysis = 1;
  return analysis;
}

}  // namespace guts
