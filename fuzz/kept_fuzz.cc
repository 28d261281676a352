// The kept game's text as the page hands it back, fed arbitrary bytes: a
// text is read as a game only when it is exactly the text that game writes,
// with a name the name prompt could have read and every count in range, and
// what is read writes the same text again.
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

#include "check.h"
#include "platform/console.h"
#include "state/kept.h"

namespace {

using guts::fuzzing::check;

constexpr std::int16_t startingplaces = 5003;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<guts::kept> k = guts::decode(text);
  if (!k) return 0;
  check(guts::encode(*k) == text, "a text read that is not the text its game writes");
  const std::string_view name = k->named();
  check(!name.empty() && name.size() <= 19, "a name of no byte or of more than 19");
  for (const char c : name)
    check(!guts::iswhite(static_cast<unsigned char>(c)), "white space in a name");
  check(k->rounds >= 1 && k->rounds < INT32_MAX, "rounds out of range");
  check(k->deal >= 0 && k->deal < startingplaces, "a deal out of range");
  const std::optional<guts::kept> again = guts::decode(guts::encode(*k));
  check(again && guts::encode(*again) == text, "a game read does not read back the same");
  return 0;
}
