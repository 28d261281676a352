/*
 * Adds a finished game to a player's totals and turns the totals into one line of JSON and back.
 * counted works on a copy and leaves its argument as it was. decoderecords expects the labels in
 * the order encode writes them and compares its result with encode's text, so the two must change
 * together.
 */
#include "state/records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace guts {
namespace {

// The largest count a page's number holds exactly, 2^53 - 1.
constexpr std::int64_t safest = (std::int64_t{1} << 53) - 1;

bool safe(std::int64_t n) {
  return n >= -safest && n <= safest;
}

}  // namespace

// With no game before, the zeros in best and worst are not finishes and are passed over: a first
// finish of -30 makes both -30, where a maximum with 0 would give 0. The counts stop at the
// largest value decoderecords takes.
records counted(const records& before, std::int64_t rounds, std::int64_t finish) {
  records r = before;
  r.best = before.games > 0 ? std::max(before.best, finish) : finish;
  r.worst = before.games > 0 ? std::min(before.worst, finish) : finish;
  r.games = std::min(before.games + 1, safest);
  r.rounds = std::min(before.rounds + std::max<std::int64_t>(rounds, 0), safest);
  return r;
}

std::string encode(const records& r) {
  std::string text = "{\"games\":" + std::to_string(r.games);
  text += ",\"rounds\":" + std::to_string(r.rounds);
  text += ",\"best\":" + std::to_string(r.best);
  text += ",\"worst\":" + std::to_string(r.worst);
  return text + "}";
}

std::optional<records> decoderecords(std::string_view text) {
  // Room to spare: labels and brace take 37 characters and the four numbers at most 66.
  if (text.size() > 128) return std::nullopt;
  records r;
  const std::array<std::pair<std::string_view, std::int64_t*>, 4> fields = {{
      {"{\"games\":", &r.games},
      {",\"rounds\":", &r.rounds},
      {",\"best\":", &r.best},
      {",\"worst\":", &r.worst},
  }};
  std::string_view rest = text;
  for (const auto& [label, into] : fields) {
    if (!rest.starts_with(label)) return std::nullopt;
    rest.remove_prefix(label.size());
    // Stops at the first character that is not part of the number, where the next label must
    // begin; a number too large for 64 bits is an error.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), *into);
    if (error != std::errc{} || !safe(*into)) return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  }
  if (rest != "}" || r.games < 1 || r.rounds < 0 || r.best < r.worst) return std::nullopt;
  // Only the very text encode writes: no leading zeros, no other spelling.
  if (encode(r) != text) return std::nullopt;
  return r;
}

}  // namespace guts
