#include "app/settings.h"

#include <gtest/gtest.h>

#include "platform/pause.h"

namespace guts {
namespace {

// A session's settings hold for as long as it lives; then each is as it was
// before, whatever that was, not its default.
TEST(Session, GivesBackEverySettingAsItWas) {
  const bool fast = hurry(true);
  const glyphset glyphs = currentglyphs();
  useglyphs(glyphset::ascii);
  const colouring colours = usecolours({false, backdrop::black});
  const views shown = showviews({false, nullptr});
  {
    settings game;
    game.glyphs = glyphset::unicode;
    const session held(game);
    EXPECT_FALSE(hurry(false));
    EXPECT_EQ(currentglyphs(), glyphset::unicode);
    EXPECT_TRUE(guts::colours().colour);
    EXPECT_TRUE(showviews({true, nullptr}).screen);
  }
  EXPECT_TRUE(hurry(fast));
  EXPECT_EQ(currentglyphs(), glyphset::ascii);
  useglyphs(glyphs);
  const colouring after = usecolours(colours);
  EXPECT_FALSE(after.colour);
  EXPECT_EQ(after.background, backdrop::black);
  EXPECT_FALSE(showviews(shown).screen);
}

}  // namespace
}  // namespace guts
