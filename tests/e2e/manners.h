// What the tests of the game's manners toward a terminal share: the looks
// of the screen and the terminal's settings compared, and a game brought to
// its first question or into the pause before it.
#pragma once

#include <gtest/gtest.h>
#include <termios.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/game.h"
#include "e2e/terminal.h"
#include "support/screen.h"

namespace guts::e2e {

// The lines of the reviewed first round, and the bytes it writes through
// pipes with every control made visible.
inline constexpr std::string_view reviewedinput = "Ann\ny\nn\n";
inline std::string reviewedbytes() {
  std::ifstream file(std::string(GUTS_GOLDEN_DIR) + "/first_round.out", std::ios::binary);
  EXPECT_TRUE(file);
  std::stringstream golden;
  golden << file.rdbuf();
  // The reviewed file marks the pauses, which leave no byte in the output.
  return std::regex_replace(golden.str(), std::regex(R"(\{pause \d\})"), "");
}

// What the game writes when a signal ends it at a table: colours off, the
// cursor shown on the row below the table.
inline constexpr std::string_view leavetable = "\x1b[0m\x1b[?25h\x1b[24;1H";

inline bool echoes(const termios& t) {
  return (t.c_lflag & ECHO) != 0;
}

// Whether two sets of terminal settings are the same in every flag and
// control character.
inline bool same(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), b.c_cc);
}

// Rows 1 to 23, the table, as they look.
inline std::vector<std::string> table(const terminal& t) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 23; ++r) rows.push_back(look(t, r));
  return rows;
}

// Names the user and waits until the first table is drawn, to its closing
// line feed; the game then pauses for seven seconds of its clock before its
// first question.
inline void firsttable(terminal& t) {
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  t.type("Ann\r");
  // On a terminal the drawing ends with a move to row 25, not line feeds.
  // The drawing's colours stand on black.
  constexpr std::string_view closing = "\x1b[23;1H\x1b[0;37;40m\x1b[25;1H";
  ASSERT_TRUE(t.waituntil([&] { return t.transcript().find(closing) != std::string::npos; }))
      << t.screen();
}

// Starts a game and brings it to its first question, or into the pause
// before it, with the clock slowed so that the pause lasts.
inline void waiting(terminal& t, bool pause) {
  startgame(t, pause ? slowtime : pinnedtime);
  if (pause) {
    firsttable(t);
  } else {
    seated(t);
  }
}

}  // namespace guts::e2e
