/*
 * Writes bytes to the terminal and runs the same bytes through a small parser, which restarts the
 * copy at each screen clear. send passes each byte to record, which gathers control sequences;
 * sequencedone then keeps a colour or starts a new picture. replay reads what they leave.
 */
#include "platform/screencopy.h"

#include <algorithm>
#include <cerrno>

#include "platform/writeall.h"
#include "terminal/anscolor.h"

namespace guts {
namespace {

// A final byte ends a control sequence.
constexpr bool isfinal(char c) {
  return c >= 0x40 && c <= 0x7e;
}

}  // namespace

void screencopy::replay() const {
  if (!whole_) return;
  writeall(fd_, hidecursor);
  writeall(fd_, reset);
  writeall(fd_, colour());
  writeall(fd_, bytes());
}

bool screencopy::send(std::string_view bytes) {
  if (bytes.empty()) return true;
  sigset_t cont, old;
  sigemptyset(&cont);
  sigaddset(&cont, SIGCONT);
  sigprocmask(SIG_BLOCK, &cont, &old);
  const bool written = writeall(fd_, bytes);
  // Saved because restoring the signal mask may change errno, which the caller reads after a
  // failure.
  const int error = errno;
  for (char c : bytes) record(c);
  sigprocmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return written;
}

void screencopy::record(char c) {
  if (whole_) {
    if (static_cast<std::size_t>(length_) < copy_.size()) {
      copy_[static_cast<std::size_t>(length_)] = c;
      length_ = length_ + 1;
    } else {
      whole_ = 0;
    }
  }
  // Only control sequences (ESC [ ... final) matter: the clear, and the
  // colour strings.
  if (c == escape) {
    sequence_[0] = c;
    sequencelength_ = 1;
    return;
  }
  if (sequencelength_ == 0) return;
  // A sequence that fills the buffer is given up, so a colour string kept from it fits colour_, of
  // the same size.
  if (sequencelength_ == sequence_.size() || (sequencelength_ == 1 && c != '[')) {
    sequencelength_ = 0;
    return;
  }
  sequence_[sequencelength_++] = c;
  // '[' is itself in the final range, so the length test keeps it from ending the sequence.
  if (sequencelength_ > 2 && isfinal(c)) sequencedone();
}

void screencopy::sequencedone() {
  const std::string_view done(sequence_.data(), sequencelength_);
  sequencelength_ = 0;
  if (done.back() == 'm') {
    std::copy(done.begin(), done.end(), colour_.begin());
    colourlength_ = done.size();
  } else if (done == erasescreen) {
    // A new picture: the copy starts at this clear, in the colour in force.
    std::copy(colour_.begin(), colour_.begin() + static_cast<std::ptrdiff_t>(colourlength_),
              start_.begin());
    startlength_ = static_cast<std::sig_atomic_t>(colourlength_);
    std::copy(done.begin(), done.end(), copy_.begin());
    length_ = static_cast<std::sig_atomic_t>(done.size());
    whole_ = 1;
  }
}

}  // namespace guts
