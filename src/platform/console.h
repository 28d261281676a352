// The console: the one place where the game reads its input, and where the
// terminal's line editor is put in as its source. Every read passes pending
// output on to the screen first.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>

namespace guts {

// Reads through the line editor when the game edits a terminal's lines
// itself; otherwise the input is read as it comes.
void openconsole();

// A pause of that length at a terminal whose keys the game reads: the keys
// typed meanwhile wait for the next question, and Ctrl-L draws the screen
// again at once. The part of the pause still to sleep: all of it where the
// game reads no keys, what is left once its input is gone or as many keys
// wait as a terminal holds, else none.
std::chrono::milliseconds watchkeys(std::chrono::milliseconds length);

// The white space of formatted input in the classic locale, which ends a
// name and which an answer skips.
constexpr bool iswhite(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads an answer: the next character that is not white space (blank, tab,
// line end). Whatever follows it stays in the input for the next read.
// False at end of input or on a read error, and when the output can no
// longer be written.
bool readanswer(char& answer);

// Reads one word, skipping the white space before it; the white space that
// ends it stays unread. Only the first 19 bytes are kept, less when the cut
// would split a UTF-8 character, and the rest of the word is read and
// dropped. The end of the input ends a word too. Length is the number of
// bytes kept: a NUL typed is one of them. False when the input ends or fails
// before a word starts, and when the output can no longer be written.
bool readname(std::array<char, 20>& name, std::size_t& length);

// The number of bytes of a UTF-8 text of that length to keep so that it does
// not end in the middle of a character.
std::size_t wholecharacters(const char* text, std::size_t length);

}  // namespace guts
