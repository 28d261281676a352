// The bytes the game writes, spelt out for expected values in tests, and a
// readable rendering of them for reviewed expected files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/glyphs.h"
#include "support/notation.h"
#include "terminal/anscolor.h"

namespace guts::testing {

// How often part stands in text.
inline std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t i = text.find(part); i != std::string_view::npos;
       i = text.find(part, i + part.size()))
    ++n;
  return n;
}

// What locate(x, y) writes.
inline std::string at(int x, int y) {
  return "\x1b[" + std::to_string(y) + ";" + std::to_string(x) + "H";
}

// A face-up card as card::draw writes it: "Ah", "10d", "7c", "Ks".
inline std::string face(std::string_view f) {
  const cardvalues c = cardof(f);
  const std::string rank = rankname(c.value);
  return std::string(c.suit <= 2 ? lightred : lightgray) + std::string(suitglyph(c.suit)) + rank +
         (rank == "10" ? " " : "  ");
}

// A card lying face down.
inline std::string back() {
  const std::string b(backglyph());
  return std::string(lightblue) + b + b + b + " " + lightgray;
}

// The game's output with every control made visible: colour strings by
// name as <yellow>, cursor moves as <locate x,y>, line feeds as <LF>, other
// control bytes as <hex>. The card glyphs of either build show as the same
// UTF-8 signs. A line break is put before every cursor move and after every
// line feed for the eye only: it stands for no byte.
inline std::string visible(std::string_view bytes) {
  const std::array<std::pair<std::string_view, std::string_view>, 18> named = {{
      {clearscr, "<clearscr>"},
      {black, "<black>"},
      {blue, "<blue>"},
      {green, "<green>"},
      {cyan, "<cyan>"},
      {red, "<red>"},
      {magenta, "<magenta>"},
      {brown, "<brown>"},
      {lightgray, "<lightgray>"},
      {darkgray, "<darkgray>"},
      {lightblue, "<lightblue>"},
      {lightgreen, "<lightgreen>"},
      {lightcyan, "<lightcyan>"},
      {lightred, "<lightred>"},
      {lightmagenta, "<lightmagenta>"},
      {yellow, "<yellow>"},
      {white, "<white>"},
      {"\n", "<LF>\n"},
  }};
  const std::array<std::pair<std::string_view, std::string_view>, 5> glyphs = {{
      {suitglyph(1), "\u2665"},
      {suitglyph(2), "\u2666"},
      {suitglyph(3), "\u2663"},
      {suitglyph(4), "\u2660"},
      {backglyph(), "\u00e6"},
  }};
  std::string out;
  std::size_t i = 0;
  auto match = [&](std::string_view text) { return bytes.substr(i).starts_with(text); };
  while (i < bytes.size()) {
    bool done = false;
    for (auto [text, name] : named) {
      if (match(text)) {
        out += name;
        i += text.size();
        done = true;
        break;
      }
    }
    if (done) continue;
    for (auto [text, sign] : glyphs) {
      if (match(text)) {
        out += sign;
        i += text.size();
        done = true;
        break;
      }
    }
    if (done) continue;
    // A cursor move: ESC [ row ; column H.
    if (match("\x1b[")) {
      const std::size_t semi = bytes.find(';', i);
      const std::size_t end = bytes.find('H', i);
      const auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
      };
      const std::string_view row =
          semi == std::string_view::npos ? "" : bytes.substr(i + 2, semi - i - 2);
      const std::string_view column =
          semi == std::string_view::npos || end == std::string_view::npos || end < semi
              ? ""
              : bytes.substr(semi + 1, end - semi - 1);
      if (digits(row) && digits(column)) {
        out += "\n<locate ";
        out += column;
        out += ",";
        out += row;
        out += ">";
        i = end + 1;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x20 || c == 0x7f) {
      constexpr std::string_view hex = "0123456789abcdef";
      out += "<";
      out += hex[c >> 4];
      out += hex[c & 15];
      out += ">";
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  return out;
}

}  // namespace guts::testing
