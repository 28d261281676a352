/*
 * Flushes the game's output and then hands the wait, cut to a quarter while hurried, to a
 * replaceable sleeper; both settings are shared process-wide.
 */
#include "platform/pause.h"

#include "terminal/output.h"

namespace guts {
namespace {

sleeper current = sleepfor;
bool hurriednow = false;

}  // namespace

sleeper setsleeper(sleeper s) {
  sleeper old = current;
  current = s ? s : sleepfor;
  return old;
}

bool hurry(bool on) {
  const bool old = hurriednow;
  hurriednow = on;
  return old;
}

bool hurried() {
  return hurriednow;
}

void pause(milliseconds length) {
  gameout.flush();
  current(hurriednow ? length / 4 : length);
}

}  // namespace guts
