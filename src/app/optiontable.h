// The options the game knows, each once: its letter and name on the command
// line, whether it takes a value, whether the page's address names it too,
// and what it does to the settings. The command line's getopt tables and its
// dispatch, the address's reader and the page's names come from this table;
// the help text and the manual page are written by hand and held to it by a
// test.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings.h"

namespace guts {

// What an option does.
enum class effect {
  value,    // reads its value into the settings
  flag,     // turns a setting on; on the address a switch, 1 or 0
  help,     // ends with the help text
  version,  // ends with the version
};

// Reads an option's value into the settings; the problem when it is refused.
using reading = std::optional<std::string> (*)(settings& game, std::string_view value);

struct choice {
  char letter;            // -b
  std::string_view name;  // --background, and ?background= where the address names it
  effect does;
  bool onpage = false;             // the page's address names it too
  bool settings::*flag = nullptr;  // what a flag turns on
  reading read = nullptr;          // how a value is read
};

// The readers of the options with a value.
std::optional<std::string> readbackground(settings& game, std::string_view value);
std::optional<std::string> readdeal(settings& game, std::string_view value);
std::optional<std::string> readglyphs(settings& game, std::string_view value);
std::optional<std::string> readidle(settings& game, std::string_view value);

inline constexpr std::array<choice, 11> optiontable = {{
    {'b', "background", effect::value, false, nullptr, readbackground},
    {'d', "deal", effect::value, true, nullptr, readdeal},
    {'f', "fast", effect::flag, true, &settings::fast},
    {'g', "glyphs", effect::value, true, nullptr, readglyphs},
    {'h', "help", effect::help},
    {'i', "idle", effect::value, false, nullptr, readidle},
    {'k', "keep", effect::flag, false, &settings::keep},
    {'o', "odds", effect::flag, true, &settings::odds},
    {'p', "plain", effect::flag, false, &settings::plain},
    {'r', "records", effect::flag, false, &settings::records},
    {'V', "version", effect::version},
}};

// The option of that letter; none for a letter of no option.
const choice* optionlettered(char letter);

}  // namespace guts
