// The category codes of an analysed hand, as hand::analysis holds them;
// a higher code is a better hand, and 0 means not analysed yet. They have a
// namespace of their own to keep names such as flush free.
#pragma once

#include <cstdint>

namespace guts::category {

inline constexpr std::int16_t highcard = 1;
inline constexpr std::int16_t pair = 2;
inline constexpr std::int16_t twopair = 3;
inline constexpr std::int16_t threekind = 4;
inline constexpr std::int16_t straight = 5;
inline constexpr std::int16_t flush = 6;
inline constexpr std::int16_t fullhouse = 7;
inline constexpr std::int16_t fourkind = 8;
inline constexpr std::int16_t straightflush = 9;
inline constexpr std::int16_t fivekind = 10;

}  // namespace guts::category
