#include <unistd.h>

#include "app/keptfile.h"
#include "app/options.h"
#include "app/start.h"
#include "platform/standardout.h"
#include "platform/tty.h"

int main(int argc, char* argv[]) {
  guts::openoutput();
  const guts::invocation run = guts::invoked(argc, argv);
  if (!run.play) return guts::closeoutput(run.status);
  if (run.game.keep && run.game.records) return guts::closeoutput(guts::showrecords());
  // The terminal is set up before the first output and put back at the end,
  // whether the user declined another hand or the input ended. A game told
  // in plain lines leaves it alone: its own line mode and echo read the keys.
  const bool drawn = !run.game.plain;
  if (drawn) guts::tty::begin();
  const int status = run.game.keep ? guts::playinfile(run, guts::calendartime)
                                   : guts::start(guts::calendartime, run.game);
  if (drawn) guts::tty::end();
  // The records, what was said of the files and of a game left alone, below
  // the summary line.
  const bool shown = !drawn || isatty(STDOUT_FILENO) == 1;
  return guts::closeoutput(guts::aftergame(status, shown, run.game.idle));
}
