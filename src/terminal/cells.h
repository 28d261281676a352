// The columns printable text takes on a terminal, as the C library's wcwidth
// counts them in a UTF-8 locale: two for a wide character (CJK, most emoji),
// none for a combining mark or another character that takes no cell of its
// own, one for the rest. Only what shows as the user types is measured so:
// the names keep their rule of one column a character, so that the bytes
// through a pipe stay what they are.
#pragma once

#include <cstddef>
#include <string_view>

namespace guts {

// The cells one character takes; code is a code point that is printable.
std::size_t cells(char32_t code);

// The cells of a printable text (valid UTF-8 with no control in it).
std::size_t cells(std::string_view text);

// The longest end of a printable text that takes at most count cells; a
// character of no width of its own at its start goes with the character
// before it, which did not fit.
std::string_view lastcells(std::string_view text, std::size_t count);

}  // namespace guts
