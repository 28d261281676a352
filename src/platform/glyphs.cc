#include "platform/glyphs.h"

#include <array>

namespace guts {
namespace {

// Indexed by suit; index 0 is no suit.
constexpr std::array<std::string_view, 5> cp437suits = {"", "\x03", "\x04", "\x05", "\x06"};
constexpr std::array<std::string_view, 5> utf8suits = {"", "\u2665", "\u2666", "\u2663", "\u2660"};

}  // namespace

std::string_view suitglyph(std::int16_t suit, bool cp437) {
  if (suit < 1 || suit > 4) return {};
  return cp437 ? cp437suits[suit] : utf8suits[suit];
}

std::string_view backglyph(bool cp437) {
  return cp437 ? "\x91" : "\u00e6";
}

}  // namespace guts
