// Analyses remembered by rank pattern. Without a wild group, a hand in which
// no suit can reach five, even with the lowest cards wild, is analysed from
// its ranks alone: every hand with the same ranks gets the same category,
// key cards and wild-card count. The first such hand is analysed in full
// and the rest read what it found: over every five-card hand a little
// quicker than the analysis in full (bench/measure's rows "analysis by rank
// pattern" and "analysis in full" say by how much).
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "cards/hand.h"
#include "cards/wilds.h"

namespace guts {

class rankpatterns {
 public:
  // A table of 2^placesbits places, 16 bytes each: 2^15 (512 KiB) keeps
  // most of the 24,570 patterns of five and six cards; a pattern whose
  // place another took is analysed in full again.
  explicit rankpatterns(const wilds& wild, int placesbits = 15);

  // As analyze: the code, the key cards and the wild-card count recorded in
  // the hand, and the code returned; the cards stay as they were. Unlike
  // analyze, a remembered analysis records no cards as found (acards).
  std::int16_t analyze(hand& h);

 private:
  static constexpr std::int16_t longest = 6;  // the longest hand remembered
  // What a pattern's analysis found, packed in one word to keep the table
  // small: the code, the wild-card count, the number of key cards and their
  // values. Beside it its pattern, 0 while nothing is remembered there.
  using found = std::uint64_t;
  wilds wild_;
  int shift_;  // the bits of a pattern's hash dropped to leave its place
  std::vector<std::pair<std::uint64_t, found>> found_;
};

}  // namespace guts
