#include "svg.h"

#include <array>
#include <vector>

namespace guts::picture {
namespace {

// The VGA text-mode palette: the eight dark colours, then their bright forms.
constexpr std::array<std::string_view, 16> palette = {
    "#000000", "#AA0000", "#00AA00", "#AA5500", "#0000AA", "#AA00AA", "#00AAAA", "#AAAAAA",
    "#555555", "#FF5555", "#55FF55", "#FFFF55", "#5555FF", "#FF55FF", "#55FFFF", "#FFFFFF"};
constexpr int lightgray = 7;
constexpr int bright = 8;

// The size of a cell and of the margin around the screen, in pixels.
constexpr int cellwidth = 10;
constexpr int rowheight = 20;
constexpr int baseline = 15;  // from the top of a row
constexpr int fontsize = 16;
constexpr int margin = 12;

constexpr bool inpalette(int colour) {
  return colour >= 0 && colour < static_cast<int>(palette.size());
}

// Cells side by side that look alike: their first column and how many
// columns they take, with their text.
struct run {
  int column = 0;
  int columns = 0;
  std::string text;
  std::string_view colour;
};

std::string escaped(std::string_view text) {
  std::string s;
  for (char c : text) {
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      default:
        s += c;
    }
  }
  return s;
}

int x(int column) {
  return margin + (column - 1) * cellwidth;
}
int y(int row) {
  return margin + (row - 1) * rowheight;
}

bool blank(const e2e::cell& c) {
  return c.text.empty() || c.text == " ";
}

// The runs of text of one row. A blank shows no colour, so blanks between
// cells of one colour stay in their run; a run never starts or ends with one.
std::vector<run> textruns(int row, int columns, const cellat& at) {
  std::vector<run> runs;
  std::string gap;
  bool open = false;
  for (int c = 1; c <= columns; ++c) {
    const e2e::cell cell = at(row, c);
    const int width = cell.width > 1 ? cell.width : 1;
    if (blank(cell)) {
      if (open) gap += ' ';
    } else {
      const std::string_view colour = foreground(cell.colour, cell.bold);
      if (open && runs.back().colour == colour) {
        runs.back().text += gap;
      } else {
        runs.push_back({c, 0, "", colour});
        open = true;
      }
      runs.back().text += escaped(cell.text);
      runs.back().columns = c + width - runs.back().column;
      gap.clear();
    }
    c += width - 1;
  }
  return runs;
}

// The runs of one row on a background other than the default.
std::vector<run> backgroundruns(int row, int columns, const cellat& at) {
  std::vector<run> runs;
  int last = -1;
  for (int c = 1; c <= columns; ++c) {
    const int colour = at(row, c).background;
    if (!inpalette(colour)) {
      last = -1;
      continue;
    }
    if (colour != last) runs.push_back({c, 0, "", background(colour)});
    runs.back().columns = c + 1 - runs.back().column;
    last = colour;
  }
  return runs;
}

}  // namespace

std::string_view foreground(int colour, bool bold) {
  if (!inpalette(colour)) colour = lightgray;
  if (bold && colour < bright) colour += bright;
  return palette[static_cast<std::size_t>(colour)];
}

std::string_view background(int colour) {
  return palette[static_cast<std::size_t>(inpalette(colour) ? colour : 0)];
}

std::string svg(int rows, int columns, const cellat& at) {
  const std::string width = std::to_string(2 * margin + columns * cellwidth);
  const std::string height = std::to_string(2 * margin + rows * rowheight);
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                  height + "\" viewBox=\"0 0 " + width + " " + height +
                  "\" font-family=\"'DejaVu Sans Mono', Menlo, Consolas, monospace\" font-size=\"" +
                  std::to_string(fontsize) + "\" xml:space=\"preserve\">\n";
  // The game's blanks are kept: browsers honour the style, which every text
  // takes, where they ignore xml:space on the root; others read the latter.
  s += "<style>text { white-space: pre }</style>\n";
  s += "<rect width=\"" + width + "\" height=\"" + height + "\" rx=\"6\" fill=\"" +
       std::string(background(-1)) + "\"/>\n";
  for (int r = 1; r <= rows; ++r) {
    for (const run& b : backgroundruns(r, columns, at)) {
      s += "<rect x=\"" + std::to_string(x(b.column)) + "\" y=\"" + std::to_string(y(r)) +
           "\" width=\"" + std::to_string(b.columns * cellwidth) + "\" height=\"" +
           std::to_string(rowheight) + "\" fill=\"" + std::string(b.colour) + "\"/>\n";
    }
  }
  // Each text is stretched to exactly its cells, whatever the font's widths.
  for (int r = 1; r <= rows; ++r) {
    for (const run& t : textruns(r, columns, at)) {
      s += "<text x=\"" + std::to_string(x(t.column)) + "\" y=\"" +
           std::to_string(y(r) + baseline) + "\" fill=\"" + std::string(t.colour) +
           "\" textLength=\"" + std::to_string(t.columns * cellwidth) +
           "\" lengthAdjust=\"spacingAndGlyphs\">" + t.text + "</text>\n";
    }
  }
  s += "</svg>\n";
  return s;
}

}  // namespace guts::picture
