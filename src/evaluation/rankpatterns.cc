#include "evaluation/rankpatterns.h"

#include <bit>

#include "evaluation/analyze.h"

namespace guts {
namespace {

constexpr std::int16_t five = 5;
// Where the word of what was found keeps what: four bits of code, three of
// wild-card count and of key-card count, then the key cards, four bits each.
constexpr int codeshift = 0;
constexpr int wildshift = 4;
constexpr int keycountshift = 7;
constexpr int keyshift = 10;

// How many cards of each rank, three bits a rank: 0 for a hand whose suits
// may matter or which is too long to remember. Counts add without a sort.
std::uint64_t patternof(const hand& h, const wilds& wild, std::int16_t longest) {
  if (wild.count > 0 || h.count > longest || h.count == 0) return 0;
  std::uint64_t ranks = 0;
  std::uint32_t suits = 0;  // four bits a suit
  for (std::int16_t p = 1; p <= h.count; ++p) {
    ranks += std::uint64_t{1} << (3 * (h.cards[p].value & 15));
    suits += 1u << (4 * (h.cards[p].suit & 7));
  }
  const int lowest = std::countr_zero(ranks) / 3;
  const auto wildcards =
      wild.lowest() == 1 ? static_cast<std::uint32_t>(ranks >> (3 * lowest) & 7) : 0;
  for (int s = 1; s <= 4; ++s) {
    if ((suits >> (4 * s) & 15) + wildcards >= five) return 0;
  }
  return ranks;
}

}  // namespace

rankpatterns::rankpatterns(const wilds& wild, int placesbits)
    : wild_(wild), shift_(64 - placesbits), found_(std::size_t{1} << placesbits) {}

std::int16_t rankpatterns::analyze(hand& h) {
  const std::uint64_t pattern = patternof(h, wild_, longest);
  if (pattern == 0) return analyzefully(h, wild_);
  auto& [known, f] = found_[(pattern * 0x9E3779B97F4A7C15u) >> shift_];
  if (known == pattern) {
    h.analysis = static_cast<std::int16_t>(f >> codeshift & 15);
    h.wildcount = static_cast<std::int16_t>(f >> wildshift & 7);
    h.alist.count = static_cast<std::int16_t>(f >> keycountshift & 7);
    for (std::int16_t p = 1; p <= h.alist.count; ++p)
      h.alist.cards[p] = card{static_cast<std::int16_t>(f >> (keyshift + 4 * (p - 1)) & 15), 0, 1};
    return h.analysis;
  }
  analyzefully(h, wild_);
  if (h.alist.count > longest) return h.analysis;
  known = pattern;
  f = found{static_cast<std::uint16_t>(h.analysis)} << codeshift |
      found{static_cast<std::uint16_t>(h.wildcount)} << wildshift |
      found{static_cast<std::uint16_t>(h.alist.count)} << keycountshift;
  for (std::int16_t p = 1; p <= h.alist.count; ++p)
    f |= found{static_cast<std::uint16_t>(h.alist.cards[p].value)} << (keyshift + 4 * (p - 1));
  return h.analysis;
}

}  // namespace guts
