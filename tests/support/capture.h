// Captures what the game writes to standard output, and feeds it scripted
// standard input, for the length of one test.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace guts::testing {

class capture {
  // Remembers how much of the output had been flushed.
  class flushrecorder : public std::stringbuf {
   public:
    std::size_t flushed = 0;

   protected:
    int sync() override {
      flushed = str().size();
      return 0;
    }
  };

 public:
  explicit capture(std::string input = "") : in_(std::move(input)) {
    oldout_ = std::cout.rdbuf(&out_);
    oldin_ = std::cin.rdbuf(in_.rdbuf());
  }
  ~capture() {
    std::cout.rdbuf(oldout_);
    std::cin.rdbuf(oldin_);
    std::cin.clear();
    std::cout.clear();
  }
  capture(const capture&) = delete;
  capture& operator=(const capture&) = delete;

  // Everything written so far, and a fresh start for the next check.
  std::string take() {
    std::string s = out_.str();
    out_.str("");
    out_.flushed = 0;
    return s;
  }

  // Whether everything written so far has been flushed.
  bool allflushed() { return out_.flushed == out_.str().size(); }

 private:
  flushrecorder out_;
  std::istringstream in_;
  std::streambuf* oldout_;
  std::streambuf* oldin_;
};

}  // namespace guts::testing
