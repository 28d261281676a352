#include "platform/pause.h"
#include "platform/tty.h"
#include "platform/web/page.h"

// In the page a pause hands the browser back its thread until the time is up.
// A screen turned meanwhile redraws the table in its new layout at once, and
// the pause goes on. The player may turn the page's switch for the pace
// meanwhile: the next pause follows it.
namespace guts {

void sleepfor(milliseconds length) {
  for (auto left = static_cast<std::int32_t>(length.count()); left > 0;) {
    left = page::sleep(left);
    tty::catchup();
  }
  hurry(page::hurried());
}

}  // namespace guts
