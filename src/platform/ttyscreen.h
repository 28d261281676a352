// What a Unix terminal and the page's emulator keep alike of the screen the
// game draws on: what draws it (the table, registered once), a copy of the
// bytes written since the last clear, the window it was drawn for and the
// row below its table; and what both do alike with it. Only the two
// terminals (tty.cc, web/tty.cc) include this.
#pragma once

#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>

#include "platform/lineeditor.h"
#include "platform/screencopy.h"
#include "platform/tty.h"
#include "terminal/anscolor.h"
#include "terminal/output.h"

namespace guts::tty {

// Everything a signal handler reads is set before the handlers are
// installed, is a sig_atomic_t, or changes only while they are held off.
struct screenstate {
  screencopy copy{STDOUT_FILENO};  // the game's output, kept to draw it again
  output::sink original;           // the output's sink before the copy took it over
  drawer* table = nullptr;         // what draws the screen
  size drawnfor;                   // the window it was last drawn for
  cursormove belowtable;           // the move below the table, set before tabledrawn
  volatile std::sig_atomic_t tabledrawn = 0;
  volatile std::sig_atomic_t left = 0;    // the screen is left for good
  volatile std::sig_atomic_t asking = 0;  // a question waits, the cursor shown
};
extern screenstate onscreen;

// Takes the row below the table from what draws the screen, for a handler
// to leave the cursor there. Called with the handlers held off.
void notetable();

// Colours off and the cursor shown, out of the table's way (below it, or on
// a fresh line before one is drawn), for whatever the shell writes next.
// Async-signal-safe.
departure leavingscreen();

// What the screen's last write says: the way off the table, the line and a
// line end.
std::string farewelltext(std::string_view line);

// Draws the screen again for the window: anew where its layout does not
// suit the window, else written again from the copy as it was; the cursor
// shown again where a question waits. Flushes the output.
void drawagain(size window);

// Whether the window holds the screen: so when it does not know its size.
bool holds(size window);

}  // namespace guts::tty
