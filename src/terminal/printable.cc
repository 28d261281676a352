#include "terminal/printable.h"

#include <cstdint>

namespace guts {
namespace {

constexpr bool iscontinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// A UTF-8 lead byte: how many bytes its character takes and the smallest
// code point so many may carry (a smaller one is an overlong form).
struct lead {
  std::size_t length;
  std::uint32_t smallest;
  unsigned char mask;
};

constexpr lead leadof(unsigned char c) {
  if ((c & 0xE0) == 0xC0) return {2, 0x80, 0x1F};
  if ((c & 0xF0) == 0xE0) return {3, 0x800, 0x0F};
  if ((c & 0xF8) == 0xF0) return {4, 0x10000, 0x07};
  return {0, 0, 0};
}

// The length of the valid UTF-8 character at the start of text, or 0.
std::size_t validcharacter(std::string_view text, std::uint32_t& code) {
  const auto first = static_cast<unsigned char>(text[0]);
  if (first < 0x80) {
    code = first;
    return 1;
  }
  const lead l = leadof(first);
  if (l.length == 0 || text.size() < l.length) return 0;
  code = first & l.mask;
  for (std::size_t i = 1; i < l.length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!iscontinuation(c)) return 0;
    code = (code << 6) | (c & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < l.smallest || surrogate || code > 0x10FFFF) return 0;
  return l.length;
}

constexpr bool iscontrol(std::uint32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

std::string printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    std::uint32_t code = 0;
    const std::size_t n = validcharacter(text, code);
    if (n == 0 || iscontrol(code)) {
      // A bad byte alone; a whole control character.
      shown += '?';
      text.remove_prefix(n == 0 ? 1 : n);
    } else {
      shown.append(text.substr(0, n));
      text.remove_prefix(n);
    }
  }
  return shown;
}

std::size_t columns(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += iscontinuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return n;
}

std::string_view firstcolumns(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (iscontinuation(static_cast<unsigned char>(text[i]))) continue;
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

std::string_view lastcolumns(std::string_view text, std::size_t count) {
  const std::size_t all = columns(text);
  if (all <= count) return text;
  const std::size_t dropped = firstcolumns(text, all - count).size();
  return text.substr(dropped);
}

}  // namespace guts
