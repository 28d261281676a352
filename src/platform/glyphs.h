// The card faces are drawn with code page 437 glyphs: the suit signs 0x03 to
// 0x06 and the card back 0x91 (shown as æ). Terminals today speak UTF-8, so
// by default each glyph is written as its one-column UTF-8 character; the
// code page 437 build writes the raw bytes. Only these glyphs are translated:
// everything else the game writes passes through untouched.
#pragma once

#include <cstdint>
#include <string_view>

namespace guts {

// The glyph of a suit 1 (hearts) to 4 (spades); empty for any other value.
std::string_view suitglyph(std::int16_t suit, bool cp437);
std::string_view backglyph(bool cp437);

// The glyphs of this build.
inline constexpr bool cp437build = GUTS_CP437 != 0;
inline std::string_view suitglyph(std::int16_t suit) {
  return suitglyph(suit, cp437build);
}
inline std::string_view backglyph() {
  return backglyph(cp437build);
}

}  // namespace guts
