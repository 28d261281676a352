// Plays the real game in a test terminal up to the showdown of its first
// round and writes that screen as an SVG picture. The clock is pinned, so
// the cards are the same at every run: Ann stays in and the table shows
// every hand face up, the winner and the question of another hand. The
// terminal has 80 columns and 25 rows, or the columns and rows given, as
// 40 20 for the compact table.
//
//   screenshot FILE [COLUMNS ROWS]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "e2e/game.h"
#include "e2e/terminal.h"
#include "svg.h"

namespace {

using guts::e2e::terminal;

using guts::e2e::cardprompt;
using guts::e2e::handprompt;
using guts::e2e::nameprompt;

// Where the two questions and the message stand in a window of that width.
struct rows {
  int message, prompt, closing;
};
constexpr rows wide = {21, 22, 23}, compact = {18, 19, 19};

int fail(std::string_view what, const terminal& t) {
  std::cerr << "screenshot: " << what << "; the screen:\n" << t.screen();
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::cerr << "usage: screenshot FILE [COLUMNS ROWS]\n";
    return 2;
  }
  const int columns = argc == 4 ? std::atoi(argv[2]) : 80,
            height = argc == 4 ? std::atoi(argv[3]) : 25;
  const rows at = columns >= 80 && height >= 24 ? wide : compact;
  terminal t(height, columns);
  // The slower of the pinned clocks: a start delayed by a busy machine
  // still reads the second that picks the deal.
  guts::e2e::startgame(t, guts::e2e::carefultime);
  if (!t.waitfor(nameprompt)) return fail("no name prompt", t);
  t.type("Ann\r");
  if (!t.waitforrow(at.prompt, cardprompt)) return fail("no card question", t);
  t.type("y\r");
  if (!t.waitforrow(at.closing, handprompt)) return fail("no showdown", t);
  if (!t.row(at.message).ends_with(" is the winner.")) return fail("no winner", t);

  std::ofstream out(argv[1]);
  out << guts::picture::svg(t.rows(), t.columns(),
                            [&t](int row, int column) { return t.at(row, column); });
  if (!out.flush()) {
    std::cerr << "screenshot: cannot write " << argv[1] << "\n";
    return 1;
  }
  t.type("n\r");
  return t.waitexit() == 0 ? 0 : fail("the game did not end", t);
}
