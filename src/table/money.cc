#include "table/money.h"

#include <string_view>

namespace guts {
namespace {

// The size of an amount, that of the lowest int64_t too, which has no
// positive counterpart.
std::uint64_t magnitude(std::int64_t amount) {
  const auto bits = static_cast<std::uint64_t>(amount);
  return amount < 0 ? 0 - bits : bits;
}

// Appended piece by piece: g++ 12 takes "literal" + a temporary string for
// an overlapping copy (-Wrestrict).
std::string written(std::string_view sign, std::int64_t amount) {
  std::string out(sign);
  out += '$';
  out += grouped(magnitude(amount));
  return out;
}

}  // namespace

std::string grouped(std::uint64_t count) {
  const std::string digits = std::to_string(count);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string dollars(std::int64_t amount) {
  return written(amount < 0 ? "-" : "", amount);
}

std::string signeddollars(std::int64_t amount) {
  return written(amount < 0 ? "-" : (amount > 0 ? "+" : ""), amount);
}

}  // namespace guts
