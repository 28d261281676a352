#include "platform/pause.h"
#include "platform/web/page.h"

// In the page a pause hands the browser back its thread until the time is up.
namespace guts {

void sleepseconds(std::int16_t seconds) {
  if (seconds > 0) page::sleep(std::int32_t{seconds} * 1000);
}

}  // namespace guts
