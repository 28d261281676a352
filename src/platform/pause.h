// Pauses between the moves of a round. Everything written is flushed to the
// screen first, and the wait sleeps in the kernel: no CPU is burnt while the
// game waits.
#pragma once

#include <chrono>

namespace guts {

using std::chrono::milliseconds;

void pause(milliseconds length);

// A hurried game pauses a quarter of each length; it stays so until told
// otherwise. Returns what it was.
bool hurry(bool on);
bool hurried();

// The seam through which tests play whole games without waiting: the sleeper
// is called after the flush, with the length the game waits. setsleeper
// returns the one it replaces; nullptr puts the real sleep back.
using sleeper = void (*)(milliseconds length);
sleeper setsleeper(sleeper s);

// The real sleep, which carries on after a signal until the time is up.
void sleepfor(milliseconds length);

}  // namespace guts
