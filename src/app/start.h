// Program start: the screen prepared, the random sequence moved on by the
// clock, the user's name asked, the seats named, and the game played.
#pragma once

#include <cstdint>
#include <ctime>

#include "app/settings.h"

namespace guts {

// Where the start reads the calendar time, in seconds.
using timesource = std::time_t (*)();

// The system clock.
std::time_t calendartime();

// How many random numbers a start at that time throws away: the time mod
// 5003, always 0 to 5002, also for times before 1970 and after 2038.
std::int16_t discards(std::time_t timer);

// The screen made ready for the game under the session in force: the
// console opened and the views told that the game has opened. Every game
// starts here, and so does the offer of a game kept.
void openscreen();

// Runs the whole program and returns its exit status, 0. When the input ends
// at the name prompt the game ends without a round played. A deal given in
// the settings takes the place of the clock's count.
int start(timesource clock, const settings& game = {});

}  // namespace guts
