// The game's standard output in the page: bytes gathered and handed to the
// emulator whenever the game flushes, and when the buffer is full.
#pragma once

#include <array>
#include <streambuf>

namespace guts::page {

class screen : public std::streambuf {
 public:
  screen();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  std::array<char, 4096> buffer_{};
};

}  // namespace guts::page
