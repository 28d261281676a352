#include "platform/console.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/lineeditor.h"
#include "platform/reader.h"
#include "platform/tty.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

using std::chrono::milliseconds;

// How long a key begun (an Esc, a CSI) waits for the rest of its bytes: a
// terminal sends them together, but a slow link may split them, as ssh from
// a phone does by 100 ms and more. Esc alone does nothing here, so nothing is
// lost by the wait but an Alt and a key typed within it.
constexpr std::int32_t restofkey = 300;  // milliseconds

// As many keys typed during a pause as a terminal holds unread; more wait in
// the terminal.
constexpr std::size_t heldkeys = 4096;

// Standard input from a terminal that the game edits itself: each line is
// typed and edited in the field that starts after the question, and handed
// on whole with its line end, as a terminal in canonical mode would hand it.
// Keys typed ahead are edited and shown only when a read takes them; those
// typed during a pause wait here, but Ctrl-L, which draws the screen again
// at once.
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

  // Waits for that long, holding the keys typed meanwhile for the next read;
  // the time still to wait when no more keys can be held or read.
  milliseconds pausefor(milliseconds length) {
    using clock = std::chrono::steady_clock;
    const clock::time_point until = clock::now() + length;
    const auto left = [until] {
      return std::max(std::chrono::ceil<milliseconds>(until - clock::now()), milliseconds(0));
    };
    while (left().count() > 0) {
      keys_.erase(0, next_);
      next_ = 0;
      if (ended_ || keys_.size() >= heldkeys) break;
      // Asleep until a key comes or the time is up; a resize or a continue
      // wakes it, and the screen is caught up.
      std::array<char, 256> keys{};
      const std::size_t room = std::min(keys.size(), heldkeys - keys_.size());
      const auto wait = static_cast<std::int32_t>(left().count());
      const std::ptrdiff_t n = tty::readkeys(keys.data(), room, wait);
      if (n == tty::timedout) break;
      if (n == 0) return left();  // the terminal has hung up: its signal comes
      if (n > 0) hold(std::string_view(keys.data(), static_cast<std::size_t>(n)));
    }
    return left();
  }

 private:
  // Keys read during a pause, kept but for Ctrl-L, which redraws now.
  void hold(std::string_view keys) {
    bool again = false;
    for (const char k : keys) {
      if (editor_.redraws(k)) {
        again = true;
      } else {
        keys_ += k;
      }
    }
    if (again) {
      tty::askredraw();
      tty::catchup();
    }
  }

  // The screen drawn again, the field follows the question, wherever the
  // screen has it now.
  void follow() {
    where_ = tty::fieldhere();
    editor_.moveto(where_);
  }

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
        if (o == lineeditor::outcome::redraw) {
          tty::askredraw();
          if (tty::catchup()) follow();
        }
      }
      // A key begun waits a short while for the rest of its bytes, and ends
      // there if none come.
      std::array<char, 256> keys{};
      // A game left alone for the idle time ends as at the end of the input.
      const bool midkey = editor_.midkey();
      const std::ptrdiff_t n =
          tty::readkeys(keys.data(), keys.size(), midkey ? restofkey : idlelimit());
      if (n == 0) return !(ended_ = true);
      if (n == tty::timedout && midkey) {
        editor_.lull();
        continue;
      }
      if (n == tty::timedout) {
        noteidle();
        return !(ended_ = true);
      }
      if (n == tty::redrawn) {
        // The screen may have been drawn anew in another layout, the
        // question elsewhere: the field follows it.
        follow();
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

milliseconds watchkeys(milliseconds length) {
  return keys ? keys->pausefor(length) : length;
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
