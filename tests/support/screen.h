// What the tests of the real game in a terminal share: a row's text without
// its trailing blanks, how cells look, and a game brought to its first
// question.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "e2e/prompts.h"
#include "e2e/terminal.h"

namespace guts::e2e {

inline std::string trimmed(std::string_view s) {
  return std::string(s.substr(0, s.find_last_not_of(' ') + 1));
}

// How so many cells from that one on look: text, colour, background and
// boldness, a blank by its background alone.
inline std::string looks(const terminal& t, int row, int column, int length) {
  std::string s;
  for (int c = column; c < column + length; ++c) {
    const cell x = t.at(row, c);
    s += x.text + '/' + std::to_string(x.background);
    if (x.text != " ") s += '/' + std::to_string(x.colour) + (x.bold ? "b" : "-");
    s += ' ';
  }
  return s;
}
// A whole row as it looks.
inline std::string look(const terminal& t, int row) {
  return looks(t, row, 1, t.columns());
}

// Names the user, as typed, in a game started, and waits for the first
// question.
inline void seated(terminal& t, std::string_view typed = "Ann\r") {
  ASSERT_TRUE(t.waitfor(nameprompt)) << t.screen();
  t.type(typed);
  ASSERT_TRUE(t.waitforrow(22, cardprompt)) << t.screen();
}

}  // namespace guts::e2e
