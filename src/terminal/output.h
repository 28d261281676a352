// The game's output: one buffer of bytes that every part of the game writes
// into, handed on whole only when it is flushed, so that the screen gets one
// write for each wait instead of one for every piece of text, to the sink
// that the platform installs: standard output, or the screen copy of a
// terminal.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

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

  // Hands everything written so far on to the sink in one write: false once
  // the output can no longer be written. Without a sink the bytes go nowhere.
  bool flush();

  // Flushes, then sends the output to s from now on: the sink it replaces.
  // A new sink starts with no failure.
  sink use(sink s);

  // Whether a write has failed for good: whatever is written afterwards is
  // dropped.
  bool failed() const { return failed_; }
  // Whether bytes wait in the buffer.
  bool pending() const { return !buffer_.empty(); }

 private:
  void holding() const {
    if (sink_.hold) sink_.hold();
  }

  std::string buffer_;
  sink sink_;
  bool failed_ = false;
};

// The one output of the game.
inline output gameout;

}  // namespace guts
