// Pauses of whole seconds between the moves of a round. Everything written is
// flushed to the screen first, and the wait sleeps in the kernel: no CPU is
// burnt while the game waits.
#pragma once

#include <cstdint>

namespace guts {

void pause(std::int16_t seconds);

// The seam through which tests play whole games without waiting: the sleeper
// is called after the flush. setsleeper returns the one it replaces; nullptr
// puts the real sleep back.
using sleeper = void (*)(std::int16_t seconds);
sleeper setsleeper(sleeper s);

// The real sleep, which carries on after a signal until the time is up.
void sleepseconds(std::int16_t seconds);

}  // namespace guts
