#include "platform/console.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/lineeditor.h"
#include "platform/reader.h"
#include "platform/tty.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// Standard input from a terminal that the game edits itself: each line is
// typed and edited in the field that starts after the question, and handed
// on whole with its line end, as a terminal in canonical mode would hand it.
// Keys typed ahead wait in the terminal, and are edited and shown only when
// a read takes them.
class keyboard {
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

  // The line being read, as much of it as there is room for; a new line is
  // edited only once the game has read the last one.
  std::size_t read(char* into, std::size_t room) {
    if (taken_ == line_.size()) {
      if (ended_ || !nextline()) return 0;
      taken_ = 0;
    }
    const std::size_t n = std::min(room, line_.size() - taken_);
    std::memcpy(into, line_.data() + taken_, n);
    taken_ += n;
    return n;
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
      // A read that took all the terminal had ends the last key in it.
      if (all_) editor_.lull();
      std::array<char, 256> keys{};
      // A game left alone that long ends as at the end of the input.
      const std::ptrdiff_t n = tty::readkeys(keys.data(), keys.size(), idlelimit());
      if (n == tty::timedout) noteidle();
      if (n == 0 || n == tty::timedout) return !(ended_ = true);
      if (n < 0) {
        // The screen may have been drawn anew in another layout, the
        // question elsewhere: the field follows it.
        where_ = tty::fieldhere();
        editor_.moveto(where_);
        continue;
      }
      keys_.assign(keys.data(), static_cast<std::size_t>(n));
      next_ = 0;
      all_ = keys_.size() < keys.size();
    }
  }

  lineeditor editor_;
  field where_;
  bool typed_ = false;
  bool ended_ = false;
  std::string keys_;  // read from the terminal, not yet edited
  std::size_t next_ = 0;
  bool all_ = false;  // the last read left nothing waiting in the terminal
  std::string line_;  // the line being read by the game
  std::size_t taken_ = 0;
  std::string typing_;  // the field as it showed the line when it was done
};

keyboard* keys = nullptr;

std::size_t typed(char* into, std::size_t room) {
  return keys->read(into, room);
}

// For the length of one read: the cursor shown, and what is typed echoed.
// Afterwards the field keeps what answered, in the screen copy too.
class prompt {
 public:
  explicit prompt(tty::answer wanted) {
    tty::reading(wanted);
    gameout.flush();
    if (keys) keys->begin();
  }
  ~prompt() { tty::reading(tty::answer::none); }
  prompt(const prompt&) = delete;
  prompt& operator=(const prompt&) = delete;

  void answered(char answer) {
    if (keys) gameout << keys->keep(answer);
  }
};

// Skips white space; false when the input ends or fails first. Nothing is
// read either once the output can no longer be written, as into a pipe whose
// reader has gone while SIGPIPE is ignored: nobody sees that game any more,
// and it ends as at the end of input instead of playing on unseen.
bool skipwhite() {
  if (gameout.failed()) return false;
  for (;;) {
    const int c = gamein.peek();
    if (c == reader::end) return false;
    if (!iswhite(c)) return true;
    gamein.get();
  }
}

}  // namespace

void openconsole() {
  if (tty::editing() && !keys) {
    static keyboard terminal;
    keys = &terminal;
    gamein.use(typed);
  }
}

bool readanswer(char& answer) {
  prompt question(tty::answer::key);
  if (!skipwhite()) return false;
  answer = static_cast<char>(gamein.get());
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
  prompt question(tty::answer::word);
  if (!skipwhite()) return false;
  std::array<char, 20> word{};
  const std::size_t room = word.size() - 1;
  length = 0;
  for (;;) {
    // The end of the input ends a word as white space does: the name is
    // taken, and the game stops at its first question instead.
    const int c = gamein.peek();
    if (c == reader::end || iswhite(c)) break;
    gamein.get();
    if (length < room) word[length++] = static_cast<char>(c);
  }
  length = wholecharacters(word.data(), length);
  word[length] = '\0';
  name = word;
  question.answered(word[0]);
  return true;
}

}  // namespace guts
