// The game's input: bytes read from a source as they are needed and taken
// one at a time, with a look at the next one before taking it. The source
// is standard input read as it comes, unless the console puts its line
// editor in its place. Once the input has ended it stays ended.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace guts {

class reader {
 public:
  // Waits for input and reads at most room bytes of it into the buffer:
  // their count, 0 at the end of the input or on an error.
  using source = std::size_t (*)(char* into, std::size_t room);
  static constexpr int end = -1;

  constexpr explicit reader(source s) : source_(s) {}

  // The next byte, from 0 to 255, or end.
  int peek() {
    if (next_ == length_ && !fill()) return end;
    return static_cast<unsigned char>(buffer_[next_]);
  }
  // The same, taken.
  int get() {
    const int c = peek();
    if (c != end) ++next_;
    return c;
  }

  // Reads from s from now on, from a fresh start: the source it replaces.
  source use(source s);

 private:
  bool fill();

  source source_;
  std::array<char, 4096> buffer_{};
  std::size_t next_ = 0;
  std::size_t length_ = 0;
  bool ended_ = false;
};

// Standard input as it comes, a pipe, a file or a terminal in its own line
// discipline: again after an interrupted read, and after waiting when it
// does not block and has nothing yet.
std::size_t fromstandardin(char* into, std::size_t room);

// A wait for input longer than that many milliseconds ends the input as
// its end does (-1: no wait is too long), for every source that waits: a
// game left alone ends. A pause is no wait for input.
void idleafter(std::int32_t milliseconds);
std::int32_t idlelimit();
// Whether the input ended so; noteidle says it did.
bool idled();
void noteidle();

// The one input of the game.
inline reader gamein(fromstandardin);

}  // namespace guts
