// Output to a terminal that keeps a copy of the picture on it: every byte
// written since the screen was last cleared, and the colour in force at that
// clear. Written again on a cleared screen, the copy puts back the table, the
// cursor and the colour as the game left them, after a shell has written
// over them while the game was stopped. Every position the game writes to is
// absolute, so nothing before the clear is needed.
#pragma once

#include <array>
#include <csignal>
#include <cstddef>
#include <string_view>

namespace guts {

class screencopy {
 public:
  explicit screencopy(int fd) : fd_(fd) {}

  // Writes the bytes to the file and adds them to the copy, with SIGCONT
  // held off in between: its handler only asks for the copy to be written
  // again once the game waits (or stops a game continued in the
  // background), and finds the bytes on the screen and in the copy alike.
  // False, with errno set, when the write failed.
  bool send(std::string_view bytes);

  // Writes the colour and the copy to the file again, the cursor hidden
  // first as it is whenever the game clears the screen. Async-signal-safe;
  // writes nothing while the copy is incomplete (it has overflowed since the
  // last clear) or no clear has been seen yet.
  void replay() const;

  // The copy as it stands: the colour, then the bytes from the clear on.
  std::string_view colour() const {
    return {start_.data(), static_cast<std::size_t>(startlength_)};
  }
  std::string_view bytes() const { return {copy_.data(), static_cast<std::size_t>(length_)}; }
  bool whole() const { return whole_ != 0; }

 private:
  void record(char c);
  void sequencedone();

  int fd_;
  std::array<char, 16384> copy_{};
  volatile std::sig_atomic_t length_ = 0;
  volatile std::sig_atomic_t whole_ = 0;
  // The colour string in force at the clear that starts the copy.
  std::array<char, 32> start_{};
  volatile std::sig_atomic_t startlength_ = 0;
  // The last colour string written, and the control sequence being written.
  std::array<char, 32> colour_{};
  std::size_t colourlength_ = 0;
  std::array<char, 32> sequence_{};
  std::size_t sequencelength_ = 0;
};

}  // namespace guts
