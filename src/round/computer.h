// The two decisions of a computer player: whether to fold its dealt hand, and
// whether to come back in when everyone else but one has folded. Each draws
// its random number only where the rules leave the decision to chance.
#pragma once

#include <cstdint>

namespace guts {

// Analyses the seat's hand; true when the seat folds it. The number is
// drawn only for a hand weak enough to fold.
bool computerfolds(std::int16_t seat);

// True when the folded seat comes back in; the number is drawn only for a
// folded seat whose hand, as last analysed, is good enough.
bool computercomesback(std::int16_t seat);

}  // namespace guts
