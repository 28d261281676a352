#include "platform/console.h"

#include <unistd.h>

#include <iostream>
#include <string>

#include "platform/lineeditor.h"
#include "platform/tty.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// Standard input from a terminal that the game edits itself: each line is
// typed and edited in the field that starts after the question, and handed
// on whole with its line end, as a terminal in canonical mode would hand it.
// Keys typed ahead wait in the terminal, and are edited and shown only when
// a read takes them.
class keyboard : public std::streambuf {
 public:
  keyboard() : editor_(tty::linekeys(), tty::show) {}

  // A read begins at the cursor.
  void begin() {
    where_ = tty::fieldhere();
    typed_ = false;
  }
  // What the field is to keep once the read has taken its answer: the line
  // typed, or, for an answer left over from an earlier line, that answer.
  std::string keep(char answer) const {
    return typed_ ? typing_ : drawfield(where_, std::string_view(&answer, 1));
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (ended_ || !nextline()) return traits_type::eof();
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  // Edits keys into a line; false at the end of the input.
  bool nextline() {
    typed_ = true;
    editor_.open(where_);
    for (;;) {
      while (next_ < keys_.size()) {
        const lineeditor::outcome o = editor_.feed(keys_[next_++]);
        if (o == lineeditor::outcome::end) return !(ended_ = true);
        if (o == lineeditor::outcome::line) {
          typing_ = editor_.drawing();
          line_ = editor_.take();
          return true;
        }
      }
      std::array<char, 256> keys{};
      const std::ptrdiff_t n = tty::readkeys(keys.data(), keys.size());
      if (n == 0) return !(ended_ = true);
      if (n < 0) {
        editor_.redraw();
        continue;
      }
      keys_.assign(keys.data(), static_cast<std::size_t>(n));
      next_ = 0;
    }
  }

  lineeditor editor_;
  field where_;
  bool typed_ = false;
  bool ended_ = false;
  std::string keys_;  // read from the terminal, not yet edited
  std::size_t next_ = 0;
  std::string line_;    // the line being read by the game
  std::string typing_;  // the field as it showed the line when it was done
};

keyboard* keys = nullptr;

// For the length of one read: the cursor shown, and what is typed echoed.
// Afterwards the field keeps what answered, in the screen copy too.
class asking {
 public:
  asking() {
    std::cout.flush();
    if (keys) keys->begin();
    tty::reading(true);
  }
  ~asking() { tty::reading(false); }
  asking(const asking&) = delete;
  asking& operator=(const asking&) = delete;

  void answered(char answer) {
    if (keys) std::cout << keys->keep(answer);
  }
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

}  // namespace

void openconsole() {
  if (isatty(STDOUT_FILENO)) std::cout << std::unitbuf;
  if (tty::editing() && !keys) {
    static keyboard terminal;
    keys = &terminal;
    std::cin.rdbuf(keys);
  }
}

bool readanswer(char& answer) {
  asking question;
  if (!skipwhite(std::cin)) return false;
  answer = static_cast<char>(std::cin.get());
  question.answered(answer);
  return true;
}

std::size_t wholecharacters(const char* text, std::size_t length) {
  // Step back over the continuation bytes at the end to the byte that leads
  // them; if its character needs more bytes than are left, drop it.
  std::size_t lead = length;
  while (lead > 0 && length - lead < 3 && iscontinuation(text[lead - 1])) --lead;
  if (lead == 0) return length;
  --lead;
  const std::size_t need = sequencelength(text[lead]);
  return length - lead < need ? lead : length;
}

bool readname(std::array<char, 20>& name, std::size_t& length) {
  asking question;
  std::istream& in = std::cin;
  if (!skipwhite(in)) return false;
  std::array<char, 20> word{};
  const std::size_t room = word.size() - 1;
  length = 0;
  for (;;) {
    // The end of the input ends a word as white space does: the name is
    // taken, and the game stops at its first question instead.
    const int c = in.peek();
    if (c == std::char_traits<char>::eof() || iswhite(c)) break;
    in.get();
    if (length < room) word[length++] = static_cast<char>(c);
  }
  length = wholecharacters(word.data(), length);
  word[length] = '\0';
  name = word;
  question.answered(word[0]);
  return true;
}

}  // namespace guts
