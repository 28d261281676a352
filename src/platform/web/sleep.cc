#include "platform/pause.h"
#include "platform/web/page.h"

// In the page a pause hands the browser back its thread until the time is up.
// The player may turn the page's switch for the pace meanwhile: the next
// pause follows it.
namespace guts {

void sleepfor(milliseconds length) {
  if (length.count() > 0) page::sleep(static_cast<std::int32_t>(length.count()));
  hurry(page::hurried());
}

}  // namespace guts
