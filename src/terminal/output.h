// The game's output: one buffer of bytes that every part of the game writes
// into, handed on whole only when it is flushed, so that the screen gets one
// write for each wait instead of one for every piece of text. The bytes pass
// through the filters of the output's SGR sequences, in the order they were
// added, on their way to the sink, which the platform installs: standard
// output, or the screen copy of a terminal.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/sgrfilter.h"

namespace guts {

// The integer types written as numbers; a char is written as itself.
template <typename type>
concept wholenumber = std::integral<type> && !std::same_as<type, char> && !std::same_as<type, bool>;

class output {
 public:
  // Where the flushed bytes go. write is false once they can no longer be
  // written, and never will be. hold is called when bytes start waiting in
  // the buffer and release once they have been written, so that a sink can
  // keep signals off the screen's drawing meanwhile.
  struct sink {
    bool (*write)(std::string_view bytes) = nullptr;
    void (*hold)() = nullptr;
    void (*release)() = nullptr;
  };

  output& operator<<(std::string_view text) {
    if (text.empty()) return *this;
    if (buffer_.empty()) holding();
    buffer_ += text;
    return *this;
  }
  output& operator<<(char c) { return *this << std::string_view(&c, 1); }
  // A number in decimal.
  template <wholenumber number>
  output& operator<<(number n) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, n);
    return *this << std::string_view(digits, static_cast<std::size_t>(result.ptr - digits));
  }

  // Hands everything written so far on to the sink, through the filters:
  // false once the output can no longer be written. Without a sink the bytes
  // go nowhere. The bytes after, if any, follow them in the same write, past
  // the filters: the way off the screen, whose reset must reach the terminal
  // as it is.
  bool flush(std::string_view after = {});

  // Flushes, then sends the output to s from now on: the sink it replaces.
  // A new sink starts with no failure.
  sink use(sink s);

  // Adds a filter after those there are.
  void filter(sgrfilter::rewrite how);
  // Flushes, with whatever a filter held back, and takes every filter off.
  void unfiltered();
  // A whole text as the filters would write it, for bytes that go to the
  // screen past the buffer: the size notice, which the screen copy must not
  // keep, still shows in the colours of the game's.
  std::string filtered(std::string_view whole) const;

  // Whether a write has failed for good: whatever is written afterwards is
  // dropped.
  bool failed() const { return failed_; }
  // Whether bytes wait in the buffer.
  bool pending() const { return !buffer_.empty(); }

 private:
  void holding() const {
    if (sink_.hold) sink_.hold();
  }
  // Hands bytes on to the sink, and lets it go on.
  void send(std::string_view bytes);

  std::string buffer_;
  std::vector<sgrfilter> filters_;
  std::string passed_[2];  // the bytes after each filter, turn about
  sink sink_;
  bool failed_ = false;
};

// The one output of the game.
inline output gameout;

}  // namespace guts
