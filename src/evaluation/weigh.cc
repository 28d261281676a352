#include "evaluation/odds.h"

// Where the game has its thread to itself, the odds are weighed in place.
namespace guts {

odds weigh(const sight& seen) {
  return estimate(seen);
}

}  // namespace guts
