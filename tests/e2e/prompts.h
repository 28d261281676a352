// The game's three questions as they appear on the screen, for every test
// that waits for one or counts them.
#pragma once

#include <string_view>

namespace guts::e2e {

inline constexpr std::string_view nameprompt = "Please enter your first name: ";
inline constexpr std::string_view cardprompt = " Another card (y,N)? ";
inline constexpr std::string_view handprompt = "Another hand? (Y,N): ";

}  // namespace guts::e2e
