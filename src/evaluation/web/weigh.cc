// The odds weighed in the page's worker (web/weigher.js), which runs its own
// instance of this module and plays no game there: the page takes taps and
// draws frames while they are weighed. The worker is this same module, so the
// bytes of a value are the value.
#include <emscripten.h>

#include <span>
#include <type_traits>

#include "evaluation/odds.h"
#include "platform/web/page.h"

namespace guts {

static_assert(std::is_trivially_copyable_v<sight> && std::is_trivially_copyable_v<odds>);

// In place where the page has no worker: the same figures, on its thread.
odds weigh(const sight& seen) {
  odds answer;
  if (page::weigh(std::as_bytes(std::span(&seen, 1)),
                  std::as_writable_bytes(std::span(&answer, 1))))
    return answer;
  return estimate(seen);
}

}  // namespace guts

// The worker's call: the estimate of what it was sent.
extern "C" EMSCRIPTEN_KEEPALIVE void weighsent() {
  guts::sight seen;
  if (!guts::page::toweigh(std::as_writable_bytes(std::span(&seen, 1)))) return;
  const guts::odds answer = guts::estimate(seen);
  guts::page::weighed(std::as_bytes(std::span(&answer, 1)));
}
