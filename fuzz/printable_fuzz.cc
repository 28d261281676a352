// The printable-text rules and the name cut fed arbitrary bytes:
// - what printable makes of any text is printable text: valid UTF-8 with no
//   control character, and printable leaves it as it is;
// - the last character as the field shows it is one whole character: the
//   text without it shows as the text did, less that one character;
// - a name of any bytes, with any money, shows on its name line as
//   printable text that ends by column 23, its whole characters first, then
//   "  $" and the money; the summary line shows it whole.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "cards/hand.h"
#include "check.h"
#include "table/display.h"
#include "table/money.h"
#include "terminal/cells.h"
#include "terminal/printable.h"

namespace {

using guts::fuzzing::check;

// Printable text, by its bytes: no C0 control or DEL, every lead byte with
// its continuation bytes and no stray ones, and no C1 control (U+0080 to
// U+009F, lead 0xC2).
bool isprintabletext(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F || guts::iscontinuation(text[i])) return false;
    const std::size_t n = guts::sequencelength(text[i]);
    if (n == 1 && c >= 0x80) return false;
    if (i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if (!guts::iscontinuation(text[i + k])) return false;
    }
    if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;
    i += n;
  }
  return true;
}

void checktext(std::string_view text) {
  const std::string shown = guts::printable(text);
  check(isprintabletext(shown), "printable let a control or a broken character through");
  check(guts::printable(shown) == shown, "printable changed printable text");
  check(guts::characters(shown) <= text.size(), "more characters shown than bytes");
  check(guts::cells(shown) <= 2 * guts::characters(shown), "a character wider than two cells");
  if (text.empty()) return;
  const std::size_t last = guts::lastcharacter(text);
  check(last >= 1 && last <= 4 && last <= text.size(), "the last character's length");
  const std::string rest = guts::printable(text.substr(0, text.size() - last));
  check(shown.starts_with(rest) && guts::characters(rest) + 1 == guts::characters(shown),
        "the last character is not one character as shown");
}

void checkname(std::string_view name, std::int32_t money) {
  guts::hand h;
  h.rename(name);
  h.money = money;
  const std::string_view kept = name.substr(0, 19);
  check(guts::nameof(h) == kept, "the name is not kept as typed");
  const std::string whole = guts::shownname(h);
  check(whole == guts::printable(kept), "the name is not shown as printable text");
  const std::string line = guts::namelinetext(guts::wideplaces, h);
  const std::string tail = "  $" + std::to_string(money);
  check(line.ends_with(tail), "the name line does not end in its money");
  const std::string_view cut = std::string_view(line).substr(0, line.size() - tail.size());
  check(isprintabletext(line), "the name line is not printable text");
  check(guts::characters(line) <= guts::wideplaces.nameend, "the name line runs past column 23");
  check(std::string_view(whole).starts_with(cut), "the name line's name is not its start");
  check(cut.size() == whole.size() || guts::characters(line) + 1 > guts::wideplaces.nameend,
        "the name is cut shorter than its line allows");
  const std::string summary = guts::summary(h, 1, 0);
  check(summary.starts_with(whole + " leaves the table with " + guts::dollars(money) + " after "),
        "the summary's name and money");
  check(isprintabletext(summary), "the summary line is not printable text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  checktext(input);
  // The first four bytes are the money, the rest the name.
  std::int32_t money = 0;
  if (size >= sizeof money) std::memcpy(&money, data, sizeof money);
  checkname(input.substr(size >= sizeof money ? sizeof money : 0), money);
  return 0;
}
