// The game's standard input in the page: keys taken a line at a time, as a
// terminal in canonical mode takes them. Keys typed while the game reads
// are echoed; Backspace takes back the last character and Ctrl-U the whole
// line; Enter hands the line over. Other control keys are dropped.
//
// This is the page's own small line discipline over the key stream; the
// game's line editor, once it does the same for a terminal, serves here in
// its place (keyboard::edit).
#pragma once

#include <streambuf>
#include <string>

#include "platform/web/page.h"

namespace guts::page {

class keyboard : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  // Takes one key into the line being typed; true once the line is complete.
  bool edit(key k);
  // Drops the last character of the line being typed, a whole UTF-8
  // sequence.
  void erase(bool echoed);

  std::string typing_;  // the line being typed
  std::string line_;    // the line handed over, being read
};

}  // namespace guts::page
