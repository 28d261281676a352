// A line typed at a question, edited with the terminal's own editing keys
// and shown in the question's own row: pure logic over the bytes a terminal
// sends for its keys and a sink for the bytes that draw the row, so that any
// platform that delivers keys can use it. A key is one key, however many
// bytes it sends, and one the field has no use for (an arrow, a function
// key, Alt and a letter, a control key that edits nothing) does nothing: the
// row shows what the line holds, and the line is what the game reads. The
// finished line is handed over with its line end, for the answer rule to
// read it as a terminal in canonical mode would have passed it on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace guts {

// The keys that edit a line, as the terminal names them; 0 disables one.
// Backspace and Ctrl-H always erase a character as well.
struct editkeys {
  char erase = '\x7f';      // the last character
  char kill = '\x15';       // Ctrl-U: the whole line
  char worderase = '\x17';  // Ctrl-W: the last word
  char endoffile = '\x04';  // Ctrl-D: the end of the input on an empty line
};

// Where a line shows: a row from a column on, in so many columns. The text
// takes at most one column less, so that the cursor after it stays in the
// row; a longer line shows its end. Columns are the terminal's cells: a wide
// character takes two.
struct field {
  std::int16_t row = 1;
  std::int16_t column = 1;
  std::int16_t width = 1;
};

// The field from that place to the right edge of a screen so many columns
// wide; at least one column.
field fieldtoedge(std::int16_t row, std::int16_t column, std::int16_t screencolumns);

// The bytes that draw a text in a field: what is not printable shows as '?',
// and a text too long for the field shows as much of its end as fits.
std::string drawfield(field where, std::string_view text);

class lineeditor {
 public:
  enum class outcome { editing, line, end, redraw };
  using sink = std::function<void(std::string_view)>;

  lineeditor(editkeys keys, sink out);

  // Starts an empty line in that field; it is drawn empty only when it
  // showed a line before.
  void open(field where);
  // One byte of a key: edits the line and draws it again. A line end
  // finishes the line (line); the end-of-file key on an empty line is the
  // end of the input (end), and after some text does nothing. Ctrl-L asks
  // for the screen to be drawn again (redraw), the line kept. The bytes of
  // an escape sequence are one key, which does nothing, as does a control
  // key that is no editing key. So is an escape string (Esc ] for an OSC,
  // Esc P for a DCS, Esc _, Esc ^ or Esc X), of any length, up to its end:
  // BEL, Esc \ or any other control key, which then counts as itself.
  outcome feed(char key);
  // Whether the key asks for the screen to be drawn again: Ctrl-L, unless
  // the terminal names it an editing key. A byte of 12 is that key wherever
  // it comes, as any control key cuts a sequence short and counts.
  bool redraws(char key) const;
  // Whether a key has begun whose end cannot be told from its bytes yet, as
  // after an Esc: it is to be waited for a short while, as a terminal sends
  // the bytes of one key together but a slow link may split them. An escape
  // string is no such key: it runs to its end, however long that takes.
  bool midkey() const { return sequence_ != sequence::none && !instring(); }
  // No byte has followed for that while: a key whose bytes have begun ends
  // there, and an Esc alone was the Esc key, which does nothing. An escape
  // string goes on.
  void lull() {
    if (!instring()) sequence_ = sequence::none;
  }
  // The finished line, with the line end typed; the editor is empty again.
  std::string take();
  // The line as typed so far.
  std::string_view text() const { return text_; }
  // Draws the field again, as after the screen was redrawn; an empty field
  // that showed nothing is left alone.
  void redraw();
  // The same in another place, as after the screen was drawn anew in
  // another layout.
  void moveto(field where);
  // The bytes that draw the field with its text.
  std::string drawing() const;

  // As long as a terminal lets a line grow; further keys are dropped.
  static constexpr std::size_t longest = 4095;

 private:
  void erasecharacter();
  void eraseword();
  // Adds a key to the text; false when the line is as long as it may grow.
  bool add(char key);
  // Whether the byte belongs to a key's escape sequence.
  bool insequence(char key);
  bool instring() const {
    return sequence_ == sequence::string || sequence_ == sequence::stringescape;
  }

  // Where an escape sequence stands: none, its Esc alone, just after Esc [
  // (a CSI), in its parameters or after Esc O (an SS3), in a character
  // typed with Alt, or in an escape string and just after an Esc in one.
  enum class sequence : std::uint8_t {
    none,
    escape,
    csi,
    parameters,
    character,
    string,
    stringescape
  };

  editkeys keys_;
  sink out_;
  field where_;
  std::string text_;
  std::string done_;
  bool shown_ = false;  // the field shows some text
  sequence sequence_ = sequence::none;
  std::size_t continuing_ = 0;  // bytes still to come of the character typed with Alt
};

}  // namespace guts
