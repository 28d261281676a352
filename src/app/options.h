// The Unix program's command line and environment: the options, the locale
// that picks the glyphs, NO_COLOR, and a look at TERM before a terminal is
// written to. What they ask for is a plain settings struct, which the start
// of the game takes; the reading stays here, apart from the game.
#pragma once

#include <string>

#include "app/optiontable.h"
#include "app/settings.h"

namespace guts {

// What one run of the program does: play with these settings, or end at once
// with that text on standard output and standard error and that status.
struct invocation {
  bool play = true;
  settings game;
  // The options the command line named, by their place in the table.
  std::array<bool, optiontable.size()> named{};
  std::string out;
  std::string err;
  int status = 0;
};

// A usage error ends with EX_USAGE from sysexits.h.
inline constexpr int usagestatus = 64;

// The settings the environment asks for: the locale's glyphs (UTF-8 gets the
// Unicode set, any other code set the ASCII one; the code page 437 build has
// its own set whatever the locale), the words in UTF-8 where the locale's
// code set is and in ASCII elsewhere, and no colour when NO_COLOR is set and
// not empty.
settings fromenvironment();

// The command line read over the defaults given.
invocation readoptions(int argc, char* const argv[], const settings& defaults);

// Why the game cannot draw its table on standard output, or empty: a
// terminal whose TERM is unset, empty or dumb cannot place the cursor, and
// the game is told in plain lines there instead, this line first. A pipe or
// a file is never looked at.
std::string terminalproblem();

// All of the above, with the text of a run that ends at once written out.
invocation invoked(int argc, char* const argv[]);

}  // namespace guts
