// Output without colour, for players who set NO_COLOR: a rewrite of the SGR
// sequences (ESC [ parameters m) of the output's filter. The parameters 30 to
// 37 (foregrounds) and 40 to 47 (backgrounds) are dropped and the rest of the
// sequence is kept, so bold and resets stay: "\x1b[1;33m" becomes "\x1b[1m",
// "\x1b[0;37m" becomes "\x1b[0m", and a sequence of colours alone, as
// "\x1b[40m", goes entirely. Cursor moves, clears and every other byte pass
// unchanged.
#pragma once

#include <string>
#include <string_view>

namespace guts {

// An SGR sequence, "\x1b[" parameters "m", without its colours; empty when
// it held colours alone.
std::string withoutcolours(std::string_view sgr);

}  // namespace guts
