// A terminal screen drawn as an SVG picture: every cell in its true colour
// and glyph, as a console with the VGA palette shows it, where bold text
// takes the bright form of its colour.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "e2e/terminal.h"

namespace guts::picture {

// The colour of a palette index as #rrggbb; bold brightens the eight dark
// colours. -1, and anything past the sixteen, is the default: light gray for
// text, black for the background.
std::string_view foreground(int colour, bool bold);
std::string_view background(int colour);

// The cell at a row and column, both from 1.
using cellat = std::function<e2e::cell(int row, int column)>;

// The whole screen of that size on a dark ground: one rectangle per run of
// cells sharing a background and one text per run sharing a colour, so that
// the text of a line stays text.
std::string svg(int rows, int columns, const cellat& at);

}  // namespace guts::picture
