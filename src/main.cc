#include "platform/tty.h"
#include "round/start.h"

int main() {
  // The terminal is set up before the first output and put back at the end,
  // whether the user declined another hand or the input ended.
  guts::tty::begin();
  const int status = guts::start(guts::calendartime);
  guts::tty::end();
  return status;
}
