/*
 * Sends each draw to the hook if one is set, else to gamerandom, which then advances.
 */
#include "cards/random.h"

namespace guts {

randomsource gamerandom;

namespace {

randomhook hook = nullptr;

}  // namespace

std::int16_t randomnumber() {
  return hook ? hook() : gamerandom.next();
}

randomhook setrandomhook(randomhook h) {
  randomhook old = hook;
  hook = h;
  return old;
}

}  // namespace guts
