// The real sleep of a Unix system: in the kernel, carrying on after a signal
// until the whole length has passed.
#pragma once

#include <ctime>

#include "platform/pause.h"

namespace guts {

// What the sleep asks the system for: the length in whole seconds and the
// nanoseconds left over.
std::timespec sleeprequest(milliseconds length);

}  // namespace guts
