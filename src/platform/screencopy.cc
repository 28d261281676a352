/*
 * Writes bytes to the terminal and runs each one through a small parser that maintains the copy,
 * the last colour string and the cursor position. An erase sequence restarts the copy, and an
 * overflow invalidates it until the next erase. send() blocks SIGCONT throughout, so a handler for
 * it that calls replay() does not meet a half-updated copy.
 */
#include "platform/screencopy.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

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
  // failed write.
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
    // An Esc starts a new sequence even in the middle of an unfinished one.
    sequence_[0] = c;
    sequencelength_ = 1;
    return;
  }
  if (sequencelength_ == 0) {
    advance(c);
    return;
  }
  if (sequencelength_ == sequence_.size() || (sequencelength_ == 1 && c != '[')) {
    sequencelength_ = 0;
    return;
  }
  sequence_[sequencelength_++] = c;
  // The length must exceed 2 because '[' itself lies in the range of final bytes and would end the
  // sequence at once.
  if (sequencelength_ > 2 && isfinal(c)) sequencedone();
}

void screencopy::sequencedone() {
  const std::string_view done(sequence_.data(), sequencelength_);
  sequencelength_ = 0;
  if (done.back() == 'H') {
    // CUP: the row, then the column; a missing number is 1.
    const std::string_view numbers = done.substr(2, done.size() - 3);
    // For ESC[22;1H the numbers are "22;1", giving row 22 and column 1; for ESC[H they are empty
    // and both stay 1.
    const std::size_t semicolon = numbers.find(';');
    auto number = [](std::string_view n) {
      std::int16_t v = 1;
      std::from_chars(n.data(), n.data() + n.size(), v);
      return v;
    };
    cursor_.row = number(numbers.substr(0, semicolon));
    cursor_.column =
        number(semicolon == std::string_view::npos ? "" : numbers.substr(semicolon + 1));
  } else if (done.back() == 'm') {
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

void screencopy::advance(char c) {
  // Control bytes and UTF-8 continuation bytes (10xxxxxx) take no column, so the three bytes e2 99
  // a5 advance the cursor once.
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\n') {
    ++cursor_.row;
    cursor_.column = 1;
  } else if (c == '\r') {
    cursor_.column = 1;
  } else if (byte >= 0x20 && (byte & 0xC0) != 0x80) {
    ++cursor_.column;
  }
}

}  // namespace guts
