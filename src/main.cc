#include "round/start.h"

int main() {
  return guts::start(guts::calendartime);
}
