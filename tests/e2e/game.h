// Starting the real game in a test terminal: its clock pinned to one
// second and running a hundred times fast under faketime, so the pauses pass
// quickly while the clock read at start-up stays in its second as long as
// the start takes less than a hundredth of a real second.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/prompts.h"
#include "e2e/terminal.h"

namespace guts::e2e {

inline constexpr const char* pinnedtime = "@2026-12-22 12:00:00 x100";
// Ten times fast: a tenth of a second before the clock read leaves its second.
inline constexpr const char* carefultime = "@2026-12-22 12:00:00 x10";

// Pauses at half speed, for tests that act while the game waits: the wait
// before the first question is three and a half real seconds.
inline constexpr const char* slowtime = "@2026-12-22 12:00:00 x2";

// The settings that run the game under faketime at that time, in a UTF-8
// locale and a terminal that places the cursor whatever the tests inherit.
inline std::vector<std::string> fakedclock(const char* time) {
  // The sanitizer runtime is not first among the libraries once faketime is
  // preloaded; that is expected here. The sanitizer's allocator reads the
  // clock only to pace its return of freed memory to the system, and does so
  // holding its lock: should that read be the first call faketime sees, its
  // start-up asks the allocator for memory and waits on that lock for ever.
  // With the return of memory off, the allocator never reads the clock, so
  // faketime always starts outside it, whatever the binary's layout.
  std::string asan = "ASAN_OPTIONS=verify_asan_link_order=0:allocator_release_to_os_interval_ms=-1";
  if (const char* inherited = std::getenv("ASAN_OPTIONS")) asan += std::string(":") + inherited;
  return {std::string("LD_PRELOAD=") + GUTS_FAKETIME_LIBRARY,
          std::string("FAKETIME=") + time,
          "TZ=UTC",
          asan,
          "LC_ALL=C.UTF-8",
          "TERM=xterm"};
}

inline void startgame(terminal& t, const char* time = pinnedtime) {
  t.start({GUTS_BINARY}, fakedclock(time));
}

}  // namespace guts::e2e
