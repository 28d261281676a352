// The card faces are drawn with the glyphs of one set: the four suit signs
// and the card back. The code page 437 set writes the raw bytes 0x03 to 0x06
// and 0x91 (shown as æ) of that code page; terminals today speak UTF-8, and
// the Unicode set writes the same glyphs as one-column UTF-8 characters; the
// ASCII set serves any other terminal with letters. Every glyph takes one
// column, so a card is four columns wide in every set. Only these glyphs
// change with the set: everything else the game writes passes untouched.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace guts {

enum class glyphset : std::uint8_t { unicode, cp437, ascii };

// The glyphs of one set.
struct glyphs {
  std::string_view name;
  std::array<std::string_view, 5> suits;  // indexed by suit, 1 hearts to 4 spades; 0 is none
  std::string_view back;                  // a card back is three of it
};

// Indexed by glyphset.
inline constexpr std::array<glyphs, 3> glyphtable = {{
    {"unicode", {"", "\u2665", "\u2666", "\u2663", "\u2660"}, "\u00e6"},
    {"cp437", {"", "\x03", "\x04", "\x05", "\x06"}, "\x91"},
    // Lower case, so that a suit is never read as a rank: hA, s10, cK, d7.
    {"ascii", {"", "h", "d", "c", "s"}, "#"},
}};

// The set of a build when nothing else is asked for: the code page 437 build
// writes that code page.
inline constexpr glyphset buildglyphs = GUTS_CP437 != 0 ? glyphset::cp437 : glyphset::unicode;

// The set of that name; nothing for an unknown name.
std::optional<glyphset> glyphsetnamed(std::string_view name);

// The glyph of a suit 1 (hearts) to 4 (spades); empty for any other value.
std::string_view suitglyph(std::int16_t suit, glyphset set);
std::string_view backglyph(glyphset set);

// The set the cards are drawn with, the build's until another is chosen.
void useglyphs(glyphset set);
glyphset currentglyphs();
std::string_view suitglyph(std::int16_t suit);
std::string_view backglyph();

}  // namespace guts
