// The kept game's text: every game written reads back the same, and a text
// that is not, byte for byte, the one its game would write is refused.
#include "state/kept.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "cards/random.h"

namespace guts {
namespace {

using namespace std::string_literals;

// One more than the highest deal decode takes: the round trip below keeps deal 5002, and the
// refused texts include deal 5003.
constexpr std::int16_t startingplaces = 5003;

// A game after three rounds, as the page keeps it.
const std::string ann =
    R"({"version":1,"name":"Ann","money":[5020,4970,4970,4995,4995],"pot":50,"rounds":3,)"
    R"("random":2147483647,"deal":1335,"glyphs":"unicode","fast":false})";

TEST(Kept, TextRoundTripsEveryByteOfTheNameAndTheEndsOfTheCounts) {
  kept k;
  // Nine bytes, one for each way a byte can be written: a plain letter, the quote and backslash,
  // DEL, bytes above ASCII, a control byte and NUL. The NUL stands in the middle, so the name
  // comes back whole only if its length is taken from namelength and not from a terminator. There
  // is no white space, which decode refuses in a name.
  const std::string name = "a\"\\\x7f\xc3\xab\x01"s + '\0' + "\xff";
  name.copy(k.name.data(), name.size());
  k.namelength = static_cast<std::int16_t>(name.size());
  // Element 0 must stay 0: encode does not write it, so decode leaves it at its default, and the
  // whole arrays are compared below.
  k.money = {0,
             std::numeric_limits<std::int32_t>::min(),
             std::numeric_limits<std::int32_t>::max(),
             -1,
             0,
             5000};
  k.pot = std::numeric_limits<std::uint32_t>::max();
  k.rounds = kept::mostrounds;
  k.random = 0;
  k.deal = startingplaces - 1;
  k.glyphs = glyphset::cp437;
  k.fast = true;
  const std::string text = encode(k);
  // Where char is signed, a byte from 0x80 up is negative and fails the first half of the test;
  // where it is unsigned, it fails the second.
  for (const char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << text;
  EXPECT_NE(text.find(R"("name":"a\u0022\u005c\u007f\u00c3\u00ab\u0001\u0000\u00ff")"),
            std::string::npos)
      << text;
  const std::optional<kept> back = decode(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(back->named(), name);
  EXPECT_EQ(back->money, k.money);
  EXPECT_EQ(back->pot, k.pot);
  EXPECT_EQ(back->rounds, k.rounds);
  EXPECT_EQ(back->random, k.random);
  EXPECT_EQ(back->deal, k.deal);
  EXPECT_EQ(back->glyphs, k.glyphs);
  EXPECT_TRUE(back->fast);
  EXPECT_EQ(encode(*back), text);
}

TEST(Kept, TakesTheTextAsWritten) {
  const std::optional<kept> k = decode(ann);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->named(), "Ann");
  EXPECT_EQ(k->money[1], 5020);
  EXPECT_EQ(k->money[5], 4995);
  EXPECT_EQ(k->rounds, 3);
  EXPECT_EQ(k->random, 2147483647u);
  EXPECT_FALSE(k->fast);
}

// Every way a kept text may be cut short, or not be what the page wrote.
TEST(Kept, RefusesEveryTextItDidNotWrite) {
  // Stops one short of the whole text, which decode does take; n = 0 gives the empty text.
  for (std::size_t n = 0; n < ann.size(); ++n)
    EXPECT_FALSE(decode(ann.substr(0, n))) << ann.substr(0, n);
  // Replaces the first match only, so "5020" is the money of seat 1 and "2147483647" the random
  // state. A pattern that ann does not hold fails the check, and replace then throws, so a
  // mistyped case cannot pass unnoticed.
  const auto with = [](std::string_view from, std::string_view to) {
    std::string text = ann;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const std::string refused[] = {
      with(R"("version":1)", R"("version":2)"),
      with(R"("version":1)", R"("version":0)"),
      with("5020", "2147483648"),
      with("5020", "-2147483649"),
      with("5020", "99999999999999999999"),
      with("5020", "5020.5"),
      with("5020", "05020"),
      with("4995,4995]", "4995]"),
      with("4995,4995]", "4995,4995,1]"),
      with(R"("pot":50)", R"("pot":-1)"),
      with(R"("pot":50)", R"("pot":4294967296)"),
      with(R"("rounds":3)", R"("rounds":0)"),
      with(R"("rounds":3)", R"("rounds":2147483647)"),
      with("2147483647", "4294967296"),
      with("2147483647", "-1"),
      with("1335", "5003"),
      with("1335", "-1"),
      with(R"("unicode")", R"("latin1")"),
      with(R"("fast":false)", R"("fast":0)"),
      with(R"("Ann")", R"("")"),
      with(R"("Ann")", R"("An n")"),
      with(R"("Ann")", R"("Ann\u0009")"),
      with(R"("Ann")", R"("Ann45678901234567890")"),
      with(R"("Ann")", R"("\u0041nn")"),
      with(R"("Ann")", R"("Ann\n")"),
      with(R"("Ann")", R"("Ann\u00")"),
      with(R"("Ann")", R"("Ann\u00zz")"),
      with(R"("Ann")", "\"Ann\xc3\xab\""),
      with(R"({"version")", R"({ "version")"),
      ann + " ",
      ann + ann,
      "null",
      std::string(600, ' '),
  };
  for (const std::string& text : refused) EXPECT_FALSE(decode(text)) << text;
  // 19 bytes, the longest name taken; the 20-byte one above is refused because its closing quote
  // is not where the reading stops.
  EXPECT_TRUE(decode(with(R"("Ann")", R"("Ann4567890123456789")")));
}

// The game in play kept and put back: the same money, pot and name, and the
// random sequence going on from where it stood.
TEST(Kept, PutsBackTheGameAsItWasTaken) {
  // The random sequence is shared by the whole program, so it is put back at the end.
  const randomsource saved = gamerandom;
  player[1].rename("Zoe");
  // 4001 to 4005, a different sum for each seat, so that money put back to the wrong seat would
  // show.
  for (std::int16_t s = 1; s <= players; ++s) player[s].money = 4000 + s;
  pot = 77;
  gamerandom.state = 12345;
  const kept k = keptnow(9, 17, glyphset::ascii, true);
  // Drawn after the game was kept, so the first draw after restore must give this same number.
  const std::int16_t next = randomnumber();
  player[1].rename("Other");
  for (std::int16_t s = 1; s <= players; ++s) player[s].money = 0;
  pot = 0;
  const std::optional<kept> back = decode(encode(k));
  ASSERT_TRUE(back);
  restore(*back);
  EXPECT_EQ(player[1].named(), "Zoe");
  EXPECT_EQ(std::string_view(tempname.data()), "Zoe");
  for (std::int16_t s = 1; s <= players; ++s) EXPECT_EQ(player[s].money, 4000 + s);
  EXPECT_EQ(pot, 77u);
  EXPECT_EQ(randomnumber(), next);
  // restore leaves these three alone; the caller takes them from the kept game itself.
  EXPECT_EQ(back->rounds, 9);
  EXPECT_EQ(back->deal, 17);
  EXPECT_EQ(back->glyphs, glyphset::ascii);
  gamerandom = saved;
}

}  // namespace
}  // namespace guts
