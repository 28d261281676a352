// A filter of a byte stream that rewrites its SGR sequences (ESC [
// parameters m), the colours and attributes, through a function, and passes
// every other byte on unchanged. The stream comes in chunks: an escape
// sequence cut by the end of a chunk is held until the next one ends it.
#pragma once

#include <string>
#include <string_view>

namespace guts {

class sgrfilter {
 public:
  // The bytes that stand for one whole SGR sequence, "\x1b[" parameters "m".
  using rewrite = std::string (*)(std::string_view sgr);

  explicit sgrfilter(rewrite how) : how_(how) {}

  // Appends the chunk to into, rewritten; an unfinished escape sequence at
  // its end is held back.
  void pass(std::string_view chunk, std::string& into);
  // Appends the sequence held back, as it came, and forgets it: the stream
  // has ended.
  void finish(std::string& into);

 private:
  void put(char c, std::string& into);

  rewrite how_;
  std::string pending_;  // an escape sequence begun and not yet ended
};

}  // namespace guts
