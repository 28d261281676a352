// Text from outside the game (the user's name, the keys typed at a question)
// made safe to show: a terminal must never take it for a control. Every
// character that is not printable text, a C0 control, DEL, a C1 control or a
// byte that is not part of valid UTF-8, shows as '?'. Printable text counts
// one column a character here, as the names are cut; the terminal's own
// count of cells is in cells.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace guts {

// A byte that continues a UTF-8 character rather than starting one.
constexpr bool iscontinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many bytes the UTF-8 character that starts with lead takes; 1 for a
// byte that starts no longer character.
constexpr std::size_t sequencelength(char lead) {
  const auto c = static_cast<unsigned char>(lead);
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

// The length of the valid UTF-8 character at the start of a text that is not
// empty, its code point into code; 0 when it starts with no valid character.
std::size_t validcharacter(std::string_view text, char32_t& code);

// The text as shown: every character that is not printable replaced by '?'.
std::string printable(std::string_view text);

// How many bytes at the end of a text make its last character as printable
// shows it: a whole UTF-8 character, or one byte that is not part of one.
// 0 for an empty text.
std::size_t lastcharacter(std::string_view text);

// The number of characters of a printable text.
std::size_t characters(std::string_view text);

// The first count characters of a printable text, cut at a character
// boundary; the whole text when it is shorter.
std::string_view firstcharacters(std::string_view text, std::size_t count);

}  // namespace guts
