// Money and pot arithmetic that never wraps. Pots multiply from round to
// round, so a long game reaches the ends of the 32-bit counts: a result
// beyond its type's range stops at the bound instead.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace guts {

// money + amount, held within the signed 32-bit range.
constexpr std::int32_t addmoney(std::int32_t money, std::int64_t amount) {
  using limits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{money} + amount, limits::min(), limits::max()));
}

// pot + amount, held within the unsigned 32-bit range.
constexpr std::uint32_t addpot(std::uint32_t pot, std::int64_t amount) {
  using limits = std::numeric_limits<std::uint32_t>;
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(std::int64_t{pot} + amount, limits::min(), limits::max()));
}

}  // namespace guts
