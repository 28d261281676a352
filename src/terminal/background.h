// The background the table stands on. The game's colours were chosen for
// the black of a PC console, and on a light background its grays, whites and
// yellows all but vanish; so on a terminal every colour string the game
// writes also selects black, unless the player keeps the terminal's own.
// Like the colours, the background is a property of the colour strings as
// they go to the screen: the table's code never names it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace guts {

enum class backdrop { terminal, black };

// The background of the name given on the command line: "black" or
// "terminal"; none for any other.
std::optional<backdrop> backdropnamed(std::string_view name);

// An SGR sequence, "\x1b[" parameters "m", that also selects the black
// background: "\x1b[0;37m" becomes "\x1b[0;37;40m". An empty parameter list
// resets all attributes, and so does the one it becomes: "\x1b[0;40m".
std::string withblack(std::string_view sgr);

}  // namespace guts
