#include "terminal/printable.h"

#include <array>
#include <cstdint>

namespace guts {
namespace {

// What a UTF-8 lead byte allows: the mask of its bits of the code point and
// the smallest code point its length may carry (a smaller one is an overlong
// form). Indexed by the sequence's length; lengths 0 and 1 lead nothing.
struct lead {
  std::uint32_t smallest;
  unsigned char mask;
};
constexpr std::array<lead, 5> leads = {{{}, {}, {0x80, 0x1F}, {0x800, 0x0F}, {0x10000, 0x07}}};

constexpr bool iscontrol(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

std::size_t validcharacter(std::string_view text, char32_t& code) {
  const auto first = static_cast<unsigned char>(text[0]);
  if (first < 0x80) {
    code = first;
    return 1;
  }
  const std::size_t length = sequencelength(text[0]);
  if (length == 1 || text.size() < length) return 0;
  const lead l = leads[length];
  code = first & l.mask;
  for (std::size_t i = 1; i < length; ++i) {
    if (!iscontinuation(text[i])) return 0;
    code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < l.smallest || surrogate || code > 0x10FFFF) return 0;
  return length;
}

std::string printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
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

std::size_t lastcharacter(std::string_view text) {
  // A whole character's lead is no continuation byte, so no character
  // before it can have taken it in: it starts a character of its own.
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 && iscontinuation(text[lead - 1])) --lead;
  if (lead == 0) return text.empty() ? 0 : 1;
  --lead;
  char32_t code = 0;
  const std::size_t n = validcharacter(text.substr(lead), code);
  return n == text.size() - lead ? n : 1;
}

std::size_t characters(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += iscontinuation(c) ? 0 : 1;
  return n;
}

std::string_view firstcharacters(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (iscontinuation(text[i])) continue;
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

}  // namespace guts
