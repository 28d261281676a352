#include "app/options.h"
#include "app/start.h"
#include "platform/standardout.h"
#include "platform/tty.h"

int main(int argc, char* argv[]) {
  guts::openoutput();
  const guts::invocation run = guts::invoked(argc, argv);
  if (!run.play) return guts::closeoutput(run.status);
  // The terminal is set up before the first output and put back at the end,
  // whether the user declined another hand or the input ended. A game told
  // in plain lines leaves it alone: its own line mode and echo read the keys.
  const bool drawn = !run.game.plain;
  if (drawn) guts::tty::begin();
  const int status = guts::start(guts::calendartime, run.game);
  if (drawn) guts::tty::end();
  return guts::closeoutput(status);
}
