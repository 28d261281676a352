/*
 * Checks the SVG drawn from a grid of character cells by comparing exact fragments of the markup.
 * A small fake screen answers for each cell by row and column, svg() turns those answers into one
 * string, and the tests search it. The expected numbers follow from cells 10 wide and 20 high
 * inside a margin of 12, so a change to that geometry breaks them.
 */
#include "svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guts::picture {
namespace {

// A screen of rows of text, one colour a row (bold), blank elsewhere.
struct fakescreen {
  std::vector<std::string> rows;
  std::vector<int> colours;
  int columns = 12;
  int backgroundrow = 0;  // a row on a blue background, 0 for none

  // Rows and columns count from 1. Columns past the end of a row read as blanks, but colours needs
  // an entry for every row, since neither index is checked.
  e2e::cell operator()(int row, int column) const {
    e2e::cell c;
    const std::string& text = rows[static_cast<std::size_t>(row - 1)];
    c.text = static_cast<std::size_t>(column) <= text.size()
                 ? text.substr(static_cast<std::size_t>(column - 1), 1)
                 : " ";
    c.colour = colours[static_cast<std::size_t>(row - 1)];
    // A colour of -1 means the default and stays plain; any other is bold, so colour 3 is expected
    // as #FFFF55, not #AA5500.
    c.bold = c.colour >= 0;
    if (row == backgroundrow) c.background = 4;
    return c;
  }
  std::string picture() const { return svg(static_cast<int>(rows.size()), columns, *this); }
};

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t i = text.find(part); i != std::string::npos; i = text.find(part, i + 1)) ++n;
  return n;
}

TEST(Picture, BoldTakesTheBrightFormOfTheDarkColours) {
  EXPECT_EQ(foreground(3, false), "#AA5500");
  EXPECT_EQ(foreground(3, true), "#FFFF55");
  EXPECT_EQ(foreground(4, true), "#5555FF");
  EXPECT_EQ(foreground(14, false), "#55FFFF");
  EXPECT_EQ(foreground(15, true), "#FFFFFF");
  EXPECT_EQ(foreground(-1, false), "#AAAAAA");
  EXPECT_EQ(foreground(-1, true), "#FFFFFF");
  // A number outside the palette falls back to the default colour.
  EXPECT_EQ(foreground(200, false), "#AAAAAA");
  EXPECT_EQ(background(-1), "#000000");
  EXPECT_EQ(background(4), "#0000AA");
}

TEST(Picture, OneTextForEachRunOfOneColourWithItsBlanksKept) {
  const fakescreen screen{{"Sam  $4995", "", "  a<b & c"}, {3, -1, 7}};
  const std::string s = screen.picture();
  // The empty middle row yields no text element.
  EXPECT_EQ(count(s, "<text"), 2) << s;
  // Stretched over its ten cells from the first column.
  EXPECT_NE(s.find("<text x=\"12\" y=\"27\" fill=\"#FFFF55\" textLength=\"100\" "
                   "lengthAdjust=\"spacingAndGlyphs\">Sam  $4995</text>"),
            std::string::npos)
      << s;
  // Leading blanks are left out; the text is escaped.
  EXPECT_NE(s.find("x=\"32\" y=\"67\" fill=\"#FFFFFF\" textLength=\"70\" "
                   "lengthAdjust=\"spacingAndGlyphs\">a&lt;b &amp; c</text>"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("<style>text { white-space: pre }</style>"), std::string::npos);
}

TEST(Picture, AColourChangeStartsANewText) {
  struct twocolours {
    e2e::cell operator()(int, int column) const {
      e2e::cell c;
      c.text = std::string(1, column <= 4 ? '$' : (column <= 6 ? '2' : ' '));
      // The blanks in columns 7 and 8 share colour 6 with the digits, yet the expected length is
      // 20, two cells: trailing blanks are dropped. The second run starts at column 5, so x is 12
      // + 4 * 10 = 52.
      c.colour = column <= 4 ? 3 : 6;
      c.bold = true;
      return c;
    }
  };
  const std::string s = svg(1, 8, twocolours{});
  EXPECT_EQ(count(s, "<text"), 2) << s;
  EXPECT_NE(s.find("fill=\"#FFFF55\" textLength=\"40\" lengthAdjust=\"spacingAndGlyphs\">$$$$<"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("x=\"52\" y=\"27\" fill=\"#55FFFF\" textLength=\"20\""), std::string::npos) << s;
}

TEST(Picture, BackgroundsAreRectanglesUnderTheText) {
  fakescreen screen{{"x", "ab"}, {-1, -1}};
  screen.backgroundrow = 2;
  const std::string s = screen.picture();
  // The dark ground of the whole picture, and the blue row across every column.
  EXPECT_NE(s.find("<rect width=\"144\" height=\"64\" rx=\"6\" fill=\"#000000\"/>"),
            std::string::npos)
      << s;
  const std::size_t row =
      s.find("<rect x=\"12\" y=\"32\" width=\"120\" height=\"20\" fill=\"#0000AA\"/>");
  EXPECT_NE(row, std::string::npos) << s;
  // SVG paints in document order, so a rectangle written after the text would cover it.
  EXPECT_LT(row, s.find("<text")) << s;
}

}  // namespace
}  // namespace guts::picture
