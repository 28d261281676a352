#include "state/kept.h"

#include <cstddef>
#include <limits>

#include "cards/random.h"
#include "cards/rules.h"
#include "platform/console.h"

namespace guts {
namespace {

constexpr std::string_view hexdigits = "0123456789abcdef";

std::string quoted(std::string_view bytes) {
  std::string text = "\"";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f && c != '"' && c != '\\') {
      text += c;
    } else {
      text += "\\u00";
      text += hexdigits[b >> 4];
      text += hexdigits[b & 0xf];
    }
  }
  return text + '"';
}

// Reads the text from the front; once a read fails, every later one fails.
// It takes a little more than encode writes (the text is written again and
// compared to make sure).
class cursor {
 public:
  std::string_view rest;
  bool ok = true;

  void literal(std::string_view s) {
    ok = ok && rest.starts_with(s);
    if (ok) rest.remove_prefix(s.size());
  }

  // A decimal number from low to high.
  std::int64_t number(std::int64_t low, std::int64_t high) {
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative) rest.remove_prefix(1);
    std::int64_t n = 0;
    std::size_t digits = 0;
    // Eleven digits are more than any 32-bit count, and still fit.
    while (digits < rest.size() && digits < 12 && rest[digits] >= '0' && rest[digits] <= '9')
      n = 10 * n + (rest[digits++] - '0');
    rest.remove_prefix(digits);
    if (negative) n = -n;
    ok = ok && digits > 0 && digits < 12 && n >= low && n <= high;
    return ok ? n : 0;
  }

  template <typename count>
  count within() {
    using limits = std::numeric_limits<count>;
    return static_cast<count>(number(limits::min(), limits::max()));
  }

  // A quoted string's bytes, at most most of them.
  std::string string(std::size_t most) {
    literal("\"");
    std::string bytes;
    while (ok && !rest.empty() && rest.front() != '"' && bytes.size() < most) {
      if (rest.front() == '\\') {
        literal("\\u00");
        bytes += static_cast<char>(16 * hex() + hex());
      } else {
        bytes += rest.front();
        rest.remove_prefix(1);
      }
    }
    literal("\"");
    return bytes;
  }

 private:
  int hex() {
    const std::size_t at = rest.empty() ? std::string_view::npos : hexdigits.find(rest.front());
    ok = ok && at != std::string_view::npos;
    if (!ok) return 0;
    rest.remove_prefix(1);
    return static_cast<int>(at);
  }
};

}  // namespace

kept keptnow(std::int32_t rounds, std::int16_t deal, glyphset glyphs, bool fast) {
  kept k;
  const std::string_view name = player[1].named();
  name.copy(k.name.data(), name.size());
  k.namelength = static_cast<std::int16_t>(name.size());
  for (std::int16_t s = 1; s <= players; ++s) k.money[s] = player[s].money;
  k.pot = pot;
  k.rounds = rounds;
  k.random = gamerandom.state;
  k.deal = deal;
  k.glyphs = glyphs;
  k.fast = fast;
  return k;
}

void restore(const kept& k) {
  tempname = k.name;
  player[1].rename(k.named());
  for (std::int16_t s = 1; s <= players; ++s) player[s].money = k.money[s];
  pot = k.pot;
  gamerandom.state = k.random;
}

std::string encode(const kept& k) {
  std::string text = "{\"version\":" + std::to_string(kept::version) +
                     ",\"name\":" + quoted(k.named()) + ",\"money\":[";
  // Appended piece by piece: g++ 12 takes "literal" + a temporary string for
  // an overlapping copy (-Wrestrict).
  for (std::int16_t s = 1; s <= players; ++s) {
    if (s > 1) text += ',';
    text += std::to_string(k.money[s]);
  }
  return text + "],\"pot\":" + std::to_string(k.pot) + ",\"rounds\":" + std::to_string(k.rounds) +
         ",\"random\":" + std::to_string(k.random) + ",\"deal\":" + std::to_string(k.deal) +
         ",\"glyphs\":" + quoted(glyphtable[static_cast<std::size_t>(k.glyphs)].name) +
         ",\"fast\":" + (k.fast ? "true" : "false") + "}";
}

std::optional<kept> decode(std::string_view text) {
  if (text.size() > kept::longest) return std::nullopt;
  kept k;
  cursor c{text};
  c.literal("{\"version\":");
  c.number(kept::version, kept::version);
  c.literal(",\"name\":");
  const std::string name = c.string(k.name.size() - 1);
  c.literal(",\"money\":[");
  for (std::int16_t s = 1; s <= players; ++s) {
    if (s > 1) c.literal(",");
    k.money[s] = c.within<std::int32_t>();
  }
  c.literal("],\"pot\":");
  k.pot = c.within<std::uint32_t>();
  c.literal(",\"rounds\":");
  k.rounds = static_cast<std::int32_t>(c.number(1, kept::mostrounds));
  c.literal(",\"random\":");
  k.random = c.within<std::uint32_t>();
  c.literal(",\"deal\":");
  k.deal = static_cast<std::int16_t>(c.number(0, rules::startingplaces - 1));
  c.literal(",\"glyphs\":");
  const std::optional<glyphset> glyphs = glyphsetnamed(c.string(16));
  c.literal(",\"fast\":");
  k.fast = c.rest.starts_with("true");
  c.literal(k.fast ? "true}" : "false}");
  // A name as the game reads one: a word of 1 to 19 bytes, no white space.
  bool word = !name.empty();
  for (const char ch : name) word = word && !iswhite(static_cast<unsigned char>(ch));
  if (!c.ok || !c.rest.empty() || !glyphs || !word) return std::nullopt;
  name.copy(k.name.data(), name.size());
  k.namelength = static_cast<std::int16_t>(name.size());
  k.glyphs = *glyphs;
  // Only the very text encode writes: no other spelling of the same values.
  if (encode(k) != text) return std::nullopt;
  return k;
}

}  // namespace guts
