#include "platform/pause.h"

#include "terminal/output.h"

namespace guts {
namespace {

sleeper current = sleepfor;
bool hurried = false;

}  // namespace

sleeper setsleeper(sleeper s) {
  sleeper old = current;
  current = s ? s : sleepfor;
  return old;
}

bool hurry(bool on) {
  const bool old = hurried;
  hurried = on;
  return old;
}

void pause(milliseconds length) {
  gameout.flush();
  current(hurried ? length / 4 : length);
}

}  // namespace guts
