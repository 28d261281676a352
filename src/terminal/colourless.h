// Output without colour, for players who set NO_COLOR: a stream buffer that
// passes every byte on to another one, except the colours of each SGR
// sequence (ESC [ parameters m). The parameters 30 to 37 (foregrounds) and
// 40 to 47 (backgrounds) are dropped and the rest of the sequence is kept, so
// bold and resets stay: "\x1b[1;33m" becomes "\x1b[1m", "\x1b[0;37m" becomes
// "\x1b[0m", and a sequence of colours alone, as "\x1b[40m", goes entirely.
// Cursor moves, clears and every other byte pass unchanged.
#pragma once

#include <streambuf>
#include <string>
#include <string_view>

namespace guts {

// An SGR sequence, "\x1b[" parameters "m", without its colours; empty when
// it held colours alone.
std::string withoutcolours(std::string_view sgr);

class colourless : public std::streambuf {
 public:
  explicit colourless(std::streambuf* target) : target_(target) {}
  ~colourless() override;
  colourless(const colourless&) = delete;
  colourless& operator=(const colourless&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void put(char c);
  // Writes the escape sequence begun so far as it is, and forgets it.
  void release();

  std::streambuf* target_;
  std::string pending_;  // an escape sequence begun and not yet ended
  bool failed_ = false;
};

}  // namespace guts
