// How one game is played beyond its rules: which deal, how fast, with which
// glyphs, whether in colour, and whether drawn as a table or told in words.
// The Unix program fills the settings from its command line and environment;
// another platform may fill them its own way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/glyphs.h"
#include "state/kept.h"
#include "table/view.h"
#include "terminal/anscolor.h"

namespace guts {

// The deal of a number written in decimal digits alone, 0 to the rules'
// startingplaces - 1: the command line's --deal and the page's ?deal= alike.
std::optional<std::int16_t> dealof(std::string_view text);

// Why a text is no deal or no glyph set, naming the deals or the sets there
// are: the message of either edition.
std::string dealproblem(std::string_view text);
std::string glyphsproblem(std::string_view text);

struct settings {
  // How many random numbers are thrown away before the first deal, 0 to
  // startingplaces - 1; none: as many as the clock's count says.
  std::optional<std::int16_t> deal;
  bool fast = false;  // every pause a quarter of its length
  glyphset glyphs = buildglyphs;
  // The words in UTF-8 (the locale's code set, or the page's); ASCII if not.
  bool utf8 = true;
  bool colour = true;
  // What the colours stand on; the terminal's own unless asked for.
  backdrop background = backdrop::terminal;
  // Told line by line in words on standard output in place of the table.
  bool plain = false;
  // The odds of staying in told at "Another card".
  bool odds = false;
  // Where the game is told in words beside the table as well (or in place
  // of standard output when plain); none by default.
  narrator listener = nullptr;
  // A view of the caller's own, told each event after the others; none by
  // default.
  view* also = nullptr;
  // A game kept that goes on, in place of a new one at the name prompt.
  std::optional<kept> resumed;
  // Kept in the user's state folder between runs, and the records with it;
  // without it the game reads and writes no file.
  bool keep = false;
  // The records kept shown, in place of a game.
  bool records = false;
  // A question left unanswered that many seconds ends the game as the end
  // of the input does; 0 for never. At most a wait in milliseconds that
  // 32 bits hold.
  std::int32_t idle = 0;
  static constexpr std::int32_t longestidle = 2147483;
};

// One session of the game: its settings in force on the output and the pauses
// for as long as it lives; afterwards everything is as it was before.
class session {
 public:
  explicit session(const settings& game);
  ~session();
  session(const session&) = delete;
  session& operator=(const session&) = delete;

 private:
  glyphset glyphs_;
  colouring colours_;
  views views_;
  bool fast_;
  std::int32_t idle_;
};

}  // namespace guts
