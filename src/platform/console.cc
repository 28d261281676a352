#include "platform/console.h"

#include <unistd.h>

#include <iostream>

#include "platform/tty.h"

namespace guts {
namespace {

// Echo on for the length of one read, as on a console that shows keys only
// while a program reads them; keys typed meanwhile wait unseen.
class echoing {
 public:
  echoing() { tty::reading(true); }
  ~echoing() { tty::reading(false); }
  echoing(const echoing&) = delete;
  echoing& operator=(const echoing&) = delete;
};

// The white space of formatted input in the classic locale.
constexpr bool iswhite(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Skips white space; false when the input ends or fails first. Nothing is
// read either once the output can no longer be written, as into a pipe whose
// reader has gone while SIGPIPE is ignored: nobody sees that game any more,
// and it ends as at the end of input instead of playing on unseen.
bool skipwhite(std::istream& in) {
  if (!std::cout) return false;
  for (;;) {
    const int c = in.peek();
    if (c == std::char_traits<char>::eof()) return false;
    if (!iswhite(c)) return true;
    in.get();
  }
}

// How many bytes the UTF-8 character that starts with lead takes; 1 for a
// byte that starts no longer character.
constexpr std::size_t sequencelength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

constexpr bool iscontinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

void openconsole() {
  if (isatty(STDOUT_FILENO)) std::cout << std::unitbuf;
}

bool readanswer(char& answer) {
  std::cout.flush();
  const echoing shown;
  if (!skipwhite(std::cin)) return false;
  answer = static_cast<char>(std::cin.get());
  return true;
}

std::size_t wholecharacters(const char* text, std::size_t length) {
  // Step back over the continuation bytes at the end to the byte that leads
  // them; if its character needs more bytes than are left, drop it.
  std::size_t lead = length;
  while (lead > 0 && length - lead < 3 &&
         iscontinuation(static_cast<unsigned char>(text[lead - 1])))
    --lead;
  if (lead == 0) return length;
  --lead;
  const std::size_t need = sequencelength(static_cast<unsigned char>(text[lead]));
  return length - lead < need ? lead : length;
}

bool readname(std::array<char, 20>& name) {
  std::cout.flush();
  const echoing shown;
  std::istream& in = std::cin;
  if (!skipwhite(in)) return false;
  std::array<char, 20> word{};
  const std::size_t room = word.size() - 1;
  std::size_t length = 0;
  for (;;) {
    // The end of the input ends a word as white space does: the name is
    // taken, and the game stops at its first question instead.
    const int c = in.peek();
    if (c == std::char_traits<char>::eof() || iswhite(c)) break;
    in.get();
    if (length < room) word[length++] = static_cast<char>(c);
  }
  word[wholecharacters(word.data(), length)] = '\0';
  name = word;
  return true;
}

}  // namespace guts
