// The kept game's flow as the page plays it, with a keeper in memory in
// place of the page's storage: the offer and its answers, a text that cannot
// be read, an address that names a deal, the kept glyphs and pace.
#include "app/keeping.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pause.h"
#include "round/round.h"
#include "state/game.h"
#include "state/kept.h"
#include "support/bytes.h"
#include "support/capture.h"
#include "support/freshgame.h"
#include "table/display.h"

namespace guts {
namespace {

using testing::capture;

// Ann's game after three rounds of deal 1335, kept with the ASCII glyphs and
// the fast pauses.
const std::string ann =
    R"({"version":1,"name":"Ann","money":[5020,4970,4970,4995,4995],"pot":50,"rounds":3,)"
    R"("random":2147483647,"deal":1335,"glyphs":"ascii","fast":true})";

constexpr std::time_t clockvalue = 4999;  // the clock's deal, 4999
std::time_t fixedclock() {
  return clockvalue;
}

// A keeper in memory: the text it keeps, what it was asked to do, and the
// settings it was told of.
struct shelf {
  std::optional<std::string> text;
  std::vector<std::string> done;
  std::vector<settings> told;
};
shelf kept_;

constexpr keeper memory = {
    [] { return kept_.text; },
    [](std::string_view text) { kept_.text = std::string(text); },
    [] {
      kept_.done.emplace_back("setaside");
      kept_.text.reset();
    },
    [] {
      kept_.done.emplace_back("forget");
      kept_.text.reset();
    },
    [](const settings& game) { kept_.told.push_back(game); },
};

class Keeping : public testing::freshgame {
 protected:
  void SetUp() override {
    freshgame::SetUp();
    kept_ = {};
  }
  // Plays where that text is kept, the address asking for that game.
  static std::string play(std::optional<std::string> text, std::string input,
                          const request& address = {}) {
    kept_.text = std::move(text);
    capture io(std::move(input));
    EXPECT_EQ(playkept(address, memory, fixedclock), 0);
    return io.take();
  }
  static kept keptnow() { return *decode(*kept_.text); }
};

// An address of those values, read as the page reads its own.
std::map<std::string, std::string, std::less<>> values;
request addressof(std::map<std::string, std::string, std::less<>> given) {
  values = std::move(given);
  settings defaults;
  defaults.glyphs = glyphset::unicode;
  return fromquery(
      [](std::string_view name) -> std::optional<std::string> {
        const auto v = values.find(name);
        if (v == values.end()) return std::nullopt;
        return v->second;
      },
      defaults);
}

constexpr std::string_view offerline = "Ann's game is kept, with";
constexpr std::string_view nameprompt = "Please enter your first name:";

TEST_F(Keeping, AnythingButNGoesOnWithTheKeptGame) {
  for (const char* input : {"y\nn\n", "Y\nn\n", "x\nn\n", "\n\ny\nn\n"}) {
    SetUp();
    const std::string out = play(ann, input);
    EXPECT_NE(out.find(offerline), std::string::npos) << input;
    EXPECT_NE(out.find(keptquestion), std::string::npos) << input;
    EXPECT_EQ(out.find(nameprompt), std::string::npos) << input;
    EXPECT_EQ(roundnumber(), 4) << input;
    EXPECT_STREQ(player[1].name.data(), "Ann") << input;
    // Kept again after its fourth round, as it stands then.
    EXPECT_EQ(keptnow().rounds, 4) << input;
    EXPECT_EQ(keptnow().deal, 1335) << input;
    EXPECT_EQ(kept_.done, std::vector<std::string>{}) << input;
    ASSERT_EQ(kept_.told.size(), 2u) << input;
    EXPECT_EQ(kept_.told.back().deal, 1335) << input;
    TearDown();
  }
}

TEST_F(Keeping, NoForgetsTheKeptGameAndPlaysTheClocksDeal) {
  for (const char* input : {"n\nBob\nn\nn\n", "N\nBob\nn\nn\n"}) {
    SetUp();
    const std::string out = play(ann, input);
    EXPECT_LT(out.find(keptquestion), out.find(nameprompt)) << testing::visible(out);
    EXPECT_EQ(kept_.done, std::vector<std::string>{"forget"}) << input;
    ASSERT_EQ(kept_.told.size(), 2u) << input;
    EXPECT_EQ(kept_.told[0].deal, 1335) << input;  // the offer's
    EXPECT_EQ(kept_.told[1].deal, 4999) << input;
    EXPECT_EQ(roundnumber(), 1) << input;
    EXPECT_EQ(keptnow().deal, 4999) << input;
    EXPECT_EQ(keptnow().named(), "Bob") << input;
    TearDown();
  }
}

// An address that names a deal offers the kept game first, as any other:
// yes goes on with the kept game, no plays the address's deal and options.
TEST_F(Keeping, AnAddressThatNamesADealOffersTheKeptGameFirst) {
  const request address = addressof({{"deal", "17"}, {"glyphs", "cp437"}});
  std::string out = play(ann, "y\nn\n", address);
  EXPECT_NE(out.find(offerline), std::string::npos);
  EXPECT_EQ(out.find(nameprompt), std::string::npos);
  EXPECT_EQ(keptnow().deal, 1335);
  EXPECT_EQ(keptnow().rounds, 4);

  TearDown();
  SetUp();
  out = play(ann, "n\nBob\nn\nn\n", address);
  EXPECT_LT(out.find(keptquestion), out.find(nameprompt)) << testing::visible(out);
  EXPECT_EQ(kept_.done, std::vector<std::string>{"forget"});
  ASSERT_EQ(kept_.told.size(), 2u);
  EXPECT_EQ(kept_.told[0].deal, 1335);  // the offer's
  EXPECT_EQ(kept_.told[1].deal, 17);
  EXPECT_EQ(kept_.told[1].glyphs, glyphset::cp437);
  EXPECT_EQ(keptnow().deal, 17);
  EXPECT_EQ(keptnow().named(), "Bob");
  EXPECT_EQ(keptnow().glyphs, glyphset::cp437);

  // Nothing kept: the address's deal, asked nothing.
  TearDown();
  SetUp();
  out = play(std::nullopt, "Bob\nn\nn\n", address);
  EXPECT_EQ(out.find(offerline), std::string::npos);
  ASSERT_EQ(kept_.told.size(), 1u);
  EXPECT_EQ(kept_.told[0].deal, 17);
}

// A game at the most rounds a kept game holds counts no further, and what it
// keeps after each round is read back.
TEST_F(Keeping, TheRoundsCountedStopWhereAKeptGameIsStillRead) {
  constexpr std::string_view three = R"("rounds":3,)";
  std::string text = ann;
  text.replace(text.find(three), three.size(),
               R"("rounds":)" + std::to_string(kept::mostrounds - 1) + ',');
  ASSERT_TRUE(decode(text));
  play(text, "y\ny\ny\ny\nn\n");
  EXPECT_EQ(roundnumber(), kept::mostrounds);
  ASSERT_TRUE(kept_.text);
  const std::optional<kept> after = decode(*kept_.text);
  ASSERT_TRUE(after) << *kept_.text;
  EXPECT_EQ(after->rounds, kept::mostrounds);
}

TEST_F(Keeping, NoGameKeptPlaysTheClocksDealAndKeepsItEachRound) {
  play(std::nullopt, "Bob\ny\ny\ny\nn\n");
  ASSERT_EQ(kept_.told.size(), 1u);
  EXPECT_EQ(kept_.told[0].deal, 4999);
  EXPECT_EQ(keptnow().rounds, 2);
  EXPECT_EQ(keptnow().deal, 4999);
}

TEST_F(Keeping, TheEndOfInputAtTheOfferPlaysNothingAndLeavesTheGameKept) {
  for (const char* input : {"", " \n\n"}) {
    SetUp();
    const std::string out = play(ann, input);
    EXPECT_TRUE(out.ends_with(std::string(keptquestion) + " ")) << testing::visible(out);
    EXPECT_EQ(kept_.text, ann);
    EXPECT_EQ(kept_.done, std::vector<std::string>{});
    EXPECT_EQ(kept_.told.size(), 1u);  // the offer's alone
    TearDown();
  }
}

TEST_F(Keeping, AKeptTextThatCannotBeReadIsSetAsideForANewGame) {
  const std::string out = play(ann.substr(0, ann.size() - 1), "Bob\nn\n");
  EXPECT_EQ(kept_.done, std::vector<std::string>{"setaside"});
  EXPECT_EQ(out.find(offerline), std::string::npos);
  EXPECT_TRUE(out.find(nameprompt) != std::string::npos);
  EXPECT_EQ(keptnow().named(), "Bob");
}

// The kept game's glyphs and pace come back where the address names none of
// its own, in the offer already: ASCII card backs and pauses of a quarter.
TEST_F(Keeping, AKeptGamesGlyphsAndPaceComeBackUnlessTheAddressNamesItsOwn) {
  const std::string out = play(ann, "y\nn\n", addressof({}));
  ASSERT_EQ(kept_.told.size(), 2u);
  for (const settings& told : kept_.told) {
    EXPECT_EQ(told.glyphs, glyphset::ascii);
    EXPECT_TRUE(told.fast);
  }
  EXPECT_NE(out.find("{pause 250 ms}"), std::string::npos);
  EXPECT_EQ(out.find("{pause 1}"), std::string::npos);
  EXPECT_EQ(keptnow().glyphs, glyphset::ascii);
  EXPECT_TRUE(keptnow().fast);

  TearDown();
  SetUp();
  play(ann, "y\nn\n", addressof({{"glyphs", "cp437"}, {"fast", "0"}}));
  ASSERT_EQ(kept_.told.size(), 2u);
  EXPECT_EQ(kept_.told.back().glyphs, glyphset::cp437);
  EXPECT_FALSE(kept_.told.back().fast);
  EXPECT_EQ(keptnow().glyphs, glyphset::cp437);
}

// The page's switch turned during a game, here at the first pause after the
// first round was kept: the pace each later round keeps is the switch's,
// not the one the game started with.
std::optional<bool> keptbefore;
void switchafterfirstround(milliseconds length) {
  testing::markpause(length);
  if (keptbefore || !kept_.text) return;
  keptbefore = decode(*kept_.text)->fast;
  hurry(true);
}

TEST_F(Keeping, ThePaceKeptEachRoundFollowsTheSwitch) {
  keptbefore.reset();
  setsleeper(switchafterfirstround);
  play(std::nullopt, "Bob\ny\ny\ny\nn\n");
  hurry(false);
  ASSERT_TRUE(keptbefore);
  EXPECT_FALSE(*keptbefore);
  EXPECT_EQ(keptnow().rounds, 2);
  EXPECT_TRUE(keptnow().fast);
}

}  // namespace
}  // namespace guts
