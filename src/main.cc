#include "platform/standardout.h"
#include "platform/tty.h"
#include "round/options.h"
#include "round/start.h"

int main(int argc, char* argv[]) {
  guts::openoutput();
  const guts::invocation run = guts::invoked(argc, argv);
  if (!run.play) return guts::closeoutput(run.status);
  // The terminal is set up before the first output and put back at the end,
  // whether the user declined another hand or the input ended.
  guts::tty::begin();
  const int status = guts::start(guts::calendartime, run.game);
  guts::tty::end();
  return guts::closeoutput(status);
}
