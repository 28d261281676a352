// Captures what the game writes to its output, and feeds it scripted input,
// for the length of one test.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/reader.h"
#include "terminal/output.h"

namespace guts::testing {

class capture {
 public:
  explicit capture(std::string input = "") : in_(std::move(input)) {
    outer_ = current;
    current = this;
    oldout_ = gameout.use({sunk});
    oldin_ = gamein.use(fed);
  }
  ~capture() {
    gameout.use(oldout_);
    gamein.use(oldin_);
    current = outer_;
  }
  capture(const capture&) = delete;
  capture& operator=(const capture&) = delete;

  // Everything written so far, and a fresh start for the next check.
  std::string take() {
    gameout.flush();
    std::string s = std::move(out_);
    out_.clear();
    return s;
  }

  // Whether everything written so far has been flushed.
  static bool allflushed() { return !gameout.pending(); }

  // From now on every write fails, as into a pipe whose reader has gone
  // while SIGPIPE is ignored; one is tried at once.
  void breakoutput() {
    broken_ = true;
    gameout << '.';
    gameout.flush();
  }

 private:
  static bool sunk(std::string_view bytes) {
    if (current->broken_) return false;
    current->out_ += bytes;
    return true;
  }
  static std::size_t fed(char* into, std::size_t room) {
    capture& c = *current;
    const std::size_t n = std::min(room, c.in_.size() - c.read_);
    std::memcpy(into, c.in_.data() + c.read_, n);
    c.read_ += n;
    return n;
  }

  static inline capture* current = nullptr;
  capture* outer_ = nullptr;
  std::string out_;
  std::string in_;
  std::size_t read_ = 0;
  bool broken_ = false;
  output::sink oldout_;
  reader::source oldin_ = nullptr;
};

}  // namespace guts::testing
