// The terminal edition's screens for a scripted game, for the browser test
// to hold the web edition's against. Runs the real game in a terminal of the
// page's window (80x25, or as --window=COLUMNSxROWS gives it: 40x23 for the
// compact table of a phone), its pauses hurried by faketime, on the deal
// given, as the page plays it for ?deal=, and types the script's keys.
//
//   guts_webscreens [--window=COLUMNSxROWS] [--OPTION]... DEAL [PROMPT KEYS]...
//
// The other options (--glyphs=ascii) go to the game, as the page's address asks.
// Waits for each prompt, takes the screen, types the keys; once the game
// has ended takes the screen once more. Prints the screens as JSON: each
// row's text and its ink, each with trailing blanks dropped.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/game.h"
#include "e2e/terminal.h"
#include "support/screen.h"

namespace {

using guts::e2e::trimmed;

using guts::e2e::terminal;

// A cell's ink, one character: a blank for an empty cell, else the digit of
// its colour's palette index 0 to 7 (- for the default colour), or for bold
// text the letter of that index from A (+ for the default). A light colour
// is its dark one in bold.
char inkof(const guts::e2e::cell& c) {
  if (c.text == " ") return ' ';
  const bool palette = c.colour >= 0 && c.colour < 16;
  if (!palette) return c.bold ? '+' : '-';
  const int index = c.colour % 8;
  return static_cast<char>((c.bold ? 'A' : '0') + index);
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string screenjson(const terminal& t) {
  std::string rows, inks;
  for (int r = 1; r <= t.rows(); ++r) {
    const char* comma = r > 1 ? "," : "";
    rows += comma + quoted(t.row(r));
    std::string ink;
    for (int c = 1; c <= t.columns(); ++c) ink += inkof(t.at(r, c));
    inks += comma + quoted(trimmed(ink));
  }
  return "{\"rows\":[" + rows + "],\"inks\":[" + inks + "]}";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> command = {GUTS_BINARY};
  int columns = 80;
  int rows = 25;
  constexpr std::string_view window = "--window=";
  int at = 1;
  for (; at < argc && std::string_view(argv[at]).starts_with("--"); ++at) {
    const std::string_view option = argv[at];
    if (!option.starts_with(window)) {
      command.emplace_back(option);
      continue;
    }
    char* end = nullptr;
    columns = static_cast<int>(std::strtol(argv[at] + window.size(), &end, 10));
    rows = *end == 'x' ? static_cast<int>(std::strtol(end + 1, &end, 10)) : 0;
    if (*end != '\0' || columns < 1 || rows < 1) at = argc;  // the usage
  }
  if (at >= argc || (argc - at) % 2 != 1) {
    std::cerr << "usage: " << argv[0]
              << " [--window=COLUMNSxROWS] [--OPTION]... DEAL [PROMPT KEYS]...\n";
    return 2;
  }
  command.insert(command.end(), {"--deal", argv[at]});
  terminal t(rows, columns);
  t.start(command, guts::e2e::fakedclock(guts::e2e::pinnedtime));
  std::vector<std::string> screens;
  for (int i = at + 1; i + 1 < argc; i += 2) {
    if (!t.waitfor(argv[i])) {
      std::cerr << "no \"" << argv[i] << "\" on the screen:\n" << t.screen();
      return 1;
    }
    screens.push_back(screenjson(t));
    t.type(argv[i + 1]);
  }
  if (t.waitexit() != 0) {
    std::cerr << "the game did not end well:\n" << t.screen();
    return 1;
  }
  screens.push_back(screenjson(t));
  std::cout << "[";
  for (std::size_t i = 0; i < screens.size(); ++i) std::cout << (i ? ",\n" : "") << screens[i];
  std::cout << "]\n";
  return 0;
}
