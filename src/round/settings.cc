#include "round/settings.h"

#include <charconv>
#include <iostream>

#include "platform/pause.h"

namespace guts {

std::optional<std::int16_t> dealof(std::string_view text) {
  unsigned n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      n >= static_cast<unsigned>(deals))
    return std::nullopt;
  return static_cast<std::int16_t>(n);
}

std::string dealproblem(std::string_view text) {
  return "the deal must be a number from 0 to " + std::to_string(deals - 1) + ", not '" +
         std::string(text) + "'";
}

std::string glyphsproblem(std::string_view text) {
  return "unknown glyph set '" + std::string(text) + "': unicode, ascii or cp437";
}

inforce::inforce(const settings& game) : glyphs_(currentglyphs()) {
  useglyphs(game.glyphs);
  hurry(game.fast);
  if (!game.colour) {
    out_ = std::cout.rdbuf();
    filter_.emplace(out_);
    std::cout.rdbuf(&*filter_);
  }
}

inforce::~inforce() {
  if (filter_) {
    std::cout.flush();
    std::cout.rdbuf(out_);
  }
  hurry(false);
  useglyphs(glyphs_);
}

}  // namespace guts
