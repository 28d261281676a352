// A computer player's judgement: whether it folds its dealt hand, and
// whether it comes back in when everyone else but one has folded. The rule
// alone, as pure functions of the hand's analysis code, its wild-card count
// and a draw of 0 to draws - 1: the round draws from the game's random
// sequence, and only where a draw is needed (the order of the draws is the
// game's deal), the odds from a generator of their own, and both decide
// here.
#pragma once

#include <cstdint>

namespace guts {

// Whether a hand of that analysis code is weak enough that a draw decides
// whether it folds: every such hand draws, whatever its wild cards.
bool foldisdrawn(std::int16_t analysis);

// Whether the draw folds a hand weak enough to fold, unless its wild cards
// keep it in.
bool foldingdraw(std::int16_t drawn);

// Whether the hand folds on that draw; the draw counts only for a hand
// whose fold is drawn.
bool foldson(std::int16_t analysis, std::int16_t wildcount, std::int16_t drawn);

// Whether a seat, folded or still in, with that analysis code as last
// analysed, may come back in: then, and only then, a draw decides.
bool comebackisdrawn(bool folded, std::int16_t analysis);

// Whether it comes back in on that draw.
bool comesbackon(bool folded, std::int16_t analysis, std::int16_t drawn);

}  // namespace guts
