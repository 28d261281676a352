// Captures what the game writes to standard output, and feeds it scripted
// standard input, for the length of one test.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace guts::testing {

class capture {
 public:
  explicit capture(std::string input = "") : in_(std::move(input)) {
    oldout_ = std::cout.rdbuf(out_.rdbuf());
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
    return s;
  }

 private:
  std::ostringstream out_;
  std::istringstream in_;
  std::streambuf* oldout_;
  std::streambuf* oldin_;
};

}  // namespace guts::testing
