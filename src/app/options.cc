#include "app/options.h"

#include <getopt.h>
#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "cards/rules.h"
#include "platform/standardout.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

constexpr std::string_view usage =
    "usage: guts [-fhopV] [-b black|terminal] [-d deal] [-g unicode|ascii|cp437]\n";

std::string help() {
  const std::string glyphdefault = buildglyphs == glyphset::cp437
                                       ? "cp437 in this build"
                                       : "unicode in a UTF-8 locale, ascii in any other";
  return std::string(usage) +
         "Guts poker against four computer players, in an ANSI terminal.\n"
         "\n"
         "  -b, --background black|terminal\n"
         "                    what the colours stand on: black, as on the console the\n"
         "                    game was made for (by default on a terminal), or the\n"
         "                    terminal's own background\n"
         "  -d, --deal N      play deal N, 0 to " +
         std::to_string(rules::startingplaces - 1) +
         "; a normal game plays the deal of the\n"
         "                    clock: its time in seconds mod " +
         std::to_string(rules::startingplaces) + ", as $(( $(date +%s) % " + std::to_string(rules::startingplaces) +
         " ))\n"
         "  -f, --fast        every pause a quarter of its length\n"
         "  -g, --glyphs SET  the glyphs of the suits and card backs: unicode, ascii\n"
         "                    or cp437; by default " +
         glyphdefault +
         "\n"
         "  -h, --help        show this help and exit\n"
         "  -o, --odds        at \"Another card\", how often staying in wins and what it\n"
         "                    is worth against folding on average (the pot won or paid),\n"
         "                    reckoned from your cards and the others' choices alone\n"
         "  -p, --plain       tell the game in plain lines of words, for a screen reader,\n"
         "                    a braille display or a terminal that cannot place the cursor\n"
         "  -V, --version     show the version and exit\n"
         "\n"
         "NO_COLOR set and not empty: no colours, and no background unless -b asks for\n"
         "one. TERM names the terminal; on one that cannot place the cursor (TERM\n"
         "unset, empty or dumb) the game is plain.\n"
         "Exit status: 0; " +
         std::to_string(usagestatus) + " after a usage error; " + std::to_string(writestatus) +
         " when the output cannot be written,\nsaid on standard error.\n";
}

constexpr std::array<option, 9> longoptions = {{
    {"background", required_argument, nullptr, 'b'},
    {"deal", required_argument, nullptr, 'd'},
    {"fast", no_argument, nullptr, 'f'},
    {"glyphs", required_argument, nullptr, 'g'},
    {"help", no_argument, nullptr, 'h'},
    {"odds", no_argument, nullptr, 'o'},
    {"plain", no_argument, nullptr, 'p'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
}};

invocation ending(std::string out, std::string err, int status) {
  invocation run;
  run.play = false;
  run.out = std::move(out);
  run.err = std::move(err);
  run.status = status;
  return run;
}

invocation usageerror(const std::string& problem) {
  return ending("", "guts: " + problem + "\n" + std::string(usage), usagestatus);
}

// The option getopt_long stopped at, as the user wrote it, for a message: a
// long one is the argument before optind, a short one is optopt.
std::string written(int argc, char* const argv[], bool islong) {
  const int at = optind - 1;
  if (islong && at >= 1 && at < argc) {
    const std::string_view arg = argv[at];
    return printable(arg.substr(0, arg.find('=')));
  }
  return printable(std::string("-") + static_cast<char>(optopt));
}

bool longat(int argc, char* const argv[]) {
  const int at = optind - 1;
  return at >= 1 && at < argc && std::string_view(argv[at]).starts_with("--");
}

}  // namespace

settings fromenvironment() {
  settings game;
  if (buildglyphs != glyphset::cp437) {
    // Only the code set is wanted: the game's own reading and writing stay
    // in the C locale, as they always were.
    const char* found = std::setlocale(LC_CTYPE, "");
    const bool utf8 = found && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, "C");
    game.glyphs = utf8 ? glyphset::unicode : glyphset::ascii;
  }
  const char* nocolour = std::getenv("NO_COLOR");
  game.colour = nocolour == nullptr || *nocolour == '\0';
  // The black background is a mend for light terminals; a pipe or a file
  // gets the bytes of the console, and NO_COLOR asks for no colour at all.
  if (game.colour && isatty(STDOUT_FILENO) == 1) game.background = backdrop::black;
  return game;
}

invocation readoptions(int argc, char* const argv[], const settings& defaults) {
  invocation run;
  run.game = defaults;
  // Everything is read afresh on every call; the messages are the game's own.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int c = getopt_long(argc, argv, "+:b:d:fg:hopV", longoptions.data(), nullptr);
    if (c == -1) break;
    switch (c) {
      case 'b':
        if (const auto back = backdropnamed(optarg)) {
          run.game.background = *back;
        } else {
          return usageerror("unknown background '" + printable(optarg) + "': black or terminal");
        }
        break;
      case 'd':
        run.game.deal = dealof(optarg);
        if (!run.game.deal) return usageerror(dealproblem(optarg));
        break;
      case 'f':
        run.game.fast = true;
        break;
      case 'g':
        if (const auto set = glyphsetnamed(optarg)) {
          run.game.glyphs = *set;
        } else {
          return usageerror(glyphsproblem(optarg));
        }
        break;
      case 'h':
        return ending(help(), "", 0);
      case 'o':
        run.game.odds = true;
        break;
      case 'p':
        run.game.plain = true;
        break;
      case 'V':
        return ending("guts " GUTS_VERSION "\n", "", 0);
      case ':':
        return usageerror("option " + written(argc, argv, longat(argc, argv)) +
                          " needs an argument");
      default:
        // A known long option given an argument it does not take names
        // itself in optopt.
        if (longat(argc, argv) && optopt != 0)
          return usageerror("option " + written(argc, argv, true) + " takes no argument");
        return usageerror("unknown option " + written(argc, argv, longat(argc, argv)));
    }
  }
  if (optind < argc) return usageerror("unexpected argument '" + printable(argv[optind]) + "'");
  return run;
}

std::string terminalproblem() {
  if (isatty(STDOUT_FILENO) != 1) return {};
  const char* term = std::getenv("TERM");
  if (term && *term && std::strcmp(term, "dumb") != 0) return {};
  return std::string("This terminal cannot place the cursor (TERM is ") +
         (term == nullptr ? "unset"
          : *term         ? "dumb"
                          : "empty") +
         "), so the game is told in plain lines.";
}

invocation invoked(int argc, char* const argv[]) {
  invocation run = readoptions(argc, argv, fromenvironment());
  if (run.play && !run.game.plain) {
    // The first line says why the game is plain.
    if (std::string problem = terminalproblem(); !problem.empty()) {
      run.game.plain = true;
      run.out = problem + "\n";
    }
  }
  gameout << run.out;
  tostandarderror(run.err);
  gameout.flush();
  return run;
}

}  // namespace guts
