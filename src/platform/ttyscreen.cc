/*
 * Passes questions about the screen to the drawer registered in onscreen, with a fallback while
 * there is none. Noting the table's row stores the move that leaving the screen later uses. A
 * redraw tries the drawer first, then the copy.
 */
#include "platform/ttyscreen.h"

namespace guts::tty {
namespace {

constexpr std::string_view freshline = "\r\n";

}  // namespace

screenstate onscreen;

void draws(drawer& d) {
  onscreen.table = &d;
}

// A row of 0 or less changes nothing, so a move noted earlier stands.
void notetable() {
  const std::int16_t row = onscreen.table ? onscreen.table->rowbelow() : 0;
  if (row <= 0) return;
  onscreen.belowtable = cursorto(1, row);
  onscreen.tabledrawn = 1;
}

departure leavingscreen() {
  return departure(onscreen.tabledrawn ? onscreen.belowtable.text() : freshline);
}

std::string farewelltext(std::string_view line) {
  notetable();
  std::string all(leavingscreen().text());
  return all.append(line).append(freshline);
}

field fieldhere() {
  return onscreen.table ? onscreen.table->answerfield() : field{};
}

bool holds(size window) {
  const bool unknown = window.columns == 0 || window.rows == 0;
  return unknown || onscreen.table == nullptr || onscreen.table->fitsin(window);
}

// The flush comes first so that output still buffered is in the copy before it is replayed.
void drawagain(size window) {
  onscreen.drawnfor = window;
  gameout.flush();
  if (onscreen.table == nullptr || !onscreen.table->relayout(window)) {
    onscreen.copy.replay();
    return;
  }
  // Drawn anew with the cursor hidden: shown again where a question waits,
  // in the same write.
  if (onscreen.asking) gameout << showcursor;
  gameout.flush();
}

}  // namespace guts::tty
