// Money as the game's words write it, in every line said or printed (the
// narration, the summary, the odds, the kept game's offer): the sign before
// the dollar and the digits in groups of three, "-$4,855", "$4,995", "$0".
// The table writes money its own way, "$4995" and "$-35", and not from here.
#pragma once

#include <cstdint>
#include <string>

namespace guts {

// The digits of a count in groups of three: 4,855.
std::string grouped(std::uint64_t count);

// An amount: "-$4,855", "$4,995", "$0". Every int64_t, the lowest too.
std::string dollars(std::int64_t amount);

// An amount won or lost, a gain with its plus: "+$17", "-$5"; nothing
// either way has no sign, "$0".
std::string signeddollars(std::int64_t amount);

}  // namespace guts
