/*
 * Gathers single keys into a line and gives it to the stream buffer only once Enter completes it,
 * so a reader never gets text that can still be erased.
 */
#include "platform/web/keyboard.h"

namespace guts::page {
namespace {

constexpr unsigned char enter = '\r';
constexpr unsigned char linefeed = '\n';
constexpr unsigned char backspace = 0x7F;
constexpr unsigned char ctrlh = '\b';
constexpr unsigned char ctrlu = 0x15;
constexpr unsigned char tab = '\t';

constexpr bool iscontinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void keyboard::erase(bool echoed) {
  if (typing_.empty()) return;
  while (typing_.size() > 1 && iscontinuation(typing_.back())) typing_.pop_back();
  // The lead byte goes last: of the two bytes C3 A9, the loop drops A9 and this drops C3.
  typing_.pop_back();
  if (echoed) show("\b \b");
}

bool keyboard::edit(key k) {
  switch (k.byte) {
    case enter:
    case linefeed:
      typing_ += '\n';
      if (k.echoed) show("\n");
      return true;
    case backspace:
    case ctrlh:
      erase(k.echoed);
      return false;
    case ctrlu:
      while (!typing_.empty()) erase(k.echoed);
      return false;
    default:
      if (k.byte < ' ' && k.byte != tab) return false;
      typing_ += static_cast<char>(k.byte);
      if (k.echoed) show({&typing_.back(), 1});
      return false;
  }
}

keyboard::int_type keyboard::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (!edit(nextkey())) {
  }
  line_.swap(typing_);
  typing_.clear();
  // The line holds at least its '\n', even when nothing was typed, so there is a character at
  // gptr() to return.
  setg(line_.data(), line_.data(), line_.data() + line_.size());
  return traits_type::to_int_type(*gptr());
}

}  // namespace guts::page
