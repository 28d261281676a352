/*
 * Runs the fold and comeback rules over every draw and compares the answers, one character a draw,
 * with tables of hands. Each row also states whether a draw is needed at all, since a row of dots
 * alone cannot tell that.
 */
#include "evaluation/judgement.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cards/category.h"
#include "cards/rules.h"

namespace guts {
namespace {

// The draws, 0 to 6, on which the judgement says yes, as a string of x and .
template <typename decision>
std::string ondraws(decision yes) {
  std::string s;
  // The leftmost character is draw 0, so ..xxxxx means yes on draws 2 to 6.
  for (std::int16_t d = 0; d < rules::draws; ++d) s += yes(d) ? 'x' : '.';
  return s;
}

TEST(Judgement, AWeakHandFoldsOnTheTopFiveDrawsUnlessTwoWildCardsKeepItIn) {
  struct hand {
    std::string_view what;
    std::int16_t analysis, wildcount;
    bool drawn;
    std::string_view folds;
  };
  // Two wild cards stop the fold but not the draw, so that row expects true beside seven dots.
  const hand hands[] = {
      {"high card", category::highcard, 0, true, "..xxxxx"},
      {"three of a kind, one wild card", category::threekind, 1, true, "..xxxxx"},
      {"three of a kind, two wild cards: drawn all the same", category::threekind, 2, true,
       "......."},
      {"a straight", category::straight, 0, false, "......."},
      {"five of a kind", category::fivekind, 0, false, "......."},
  };
  for (const hand& h : hands) {
    EXPECT_EQ(foldisdrawn(h.analysis), h.drawn) << h.what;
    EXPECT_EQ(ondraws([&h](std::int16_t d) { return foldson(h.analysis, h.wildcount, d); }),
              h.folds)
        << h.what;
  }
  // The draw's own test knows no hand and gives the same split.
  EXPECT_EQ(ondraws(foldingdraw), "..xxxxx");
}

TEST(Judgement, AStrongFoldedHandComesBackOnTheFirstFourDraws) {
  struct seat {
    std::string_view what;
    bool folded;
    std::int16_t analysis;
    bool drawn;
    std::string_view comesback;
  };
  // Three of a kind stands in both tables: weak enough to fold, yet strong enough to come back
  // once folded.
  const seat seats[] = {
      {"three of a kind, folded", true, category::threekind, true, "xxxx..."},
      {"a flush, folded", true, category::flush, true, "xxxx..."},
      {"two pair, folded", true, category::twopair, false, "......."},
      {"three of a kind, still in", false, category::threekind, false, "......."},
  };
  for (const seat& s : seats) {
    EXPECT_EQ(comebackisdrawn(s.folded, s.analysis), s.drawn) << s.what;
    EXPECT_EQ(ondraws([&s](std::int16_t d) { return comesbackon(s.folded, s.analysis, d); }),
              s.comesback)
        << s.what;
  }
}

}  // namespace
}  // namespace guts
