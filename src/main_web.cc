#include "platform/tty.h"
#include "platform/web/page.h"
#include "round/start.h"

// The web edition: the same start, dealt by the page, which is told when the
// game is over so that it can offer another.
int main() {
  guts::tty::begin();
  const int status = guts::start(guts::page::deal);
  guts::tty::end();
  guts::page::ended(status);
  return status;
}
