/*
 * Turns the command line and the environment into an invocation: settings to play with, or text
 * and an exit status to end on. invoked drives it: fromenvironment supplies the defaults,
 * readoptions lays the options over them, and terminalproblem is asked only where a game would be
 * played. The first mistake, or a request for help or the version, ends the reading through
 * ending. getopt_long keeps its place in globals, so written and longat must run before it is
 * called again.
 */
#include "round/options.h"

#include <getopt.h>
#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/standardout.h"
#include "terminal/output.h"

namespace guts {
namespace {

constexpr std::string_view usage = "usage: guts [-fhV] [-d deal] [-g unicode|ascii|cp437]\n";

std::string help() {
  const std::string glyphdefault = buildglyphs == glyphset::cp437
                                       ? "cp437 in this build"
                                       : "unicode in a UTF-8 locale, ascii in any other";
  return std::string(usage) +
         "Guts poker against four computer players, in an ANSI terminal.\n"
         "\n"
         "  -d, --deal N      play deal N, 0 to " +
         std::to_string(deals - 1) +
         "; a normal game plays the deal of the\n"
         "                    clock: its time in seconds mod " +
         std::to_string(deals) + ", as $(( $(date +%s) % " + std::to_string(deals) +
         " ))\n"
         "  -f, --fast        every pause a quarter of its length\n"
         "  -g, --glyphs SET  the glyphs of the suits and card backs: unicode, ascii\n"
         "                    or cp437; by default " +
         glyphdefault +
         "\n"
         "  -h, --help        show this help and exit\n"
         "  -V, --version     show the version and exit\n"
         "\n"
         "NO_COLOR set and not empty: no colours. TERM names the terminal.\n"
         "Exit status: 0; " +
         std::to_string(usagestatus) + " after a usage error; " + std::to_string(terminalstatus) +
         " on a terminal that cannot place the cursor;\n" + std::to_string(writestatus) +
         " when the output cannot be written, said on standard error.\n";
}

constexpr std::array<option, 6> longoptions = {{
    {"deal", required_argument, nullptr, 'd'},
    {"fast", no_argument, nullptr, 'f'},
    {"glyphs", required_argument, nullptr, 'g'},
    {"help", no_argument, nullptr, 'h'},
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
    // An unknown --bogus=3 is reported as --bogus, without its value.
    return std::string(arg.substr(0, arg.find('=')));
  }
  return std::string("-") + static_cast<char>(optopt);
}

// Where an argument is missing, optopt holds 'd' for both -d and --deal, so only the argument's
// own text tells the two apart.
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
    // nl_langinfo answers for the locale in force, so the code set is compared before C is put
    // back. A locale that cannot be set gives null and counts as not UTF-8, hence ascii.
    const bool utf8 = found && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, "C");
    game.glyphs = utf8 ? glyphset::unicode : glyphset::ascii;
  }
  const char* nocolour = std::getenv("NO_COLOR");
  game.colour = nocolour == nullptr || *nocolour == '\0';
  return game;
}

invocation readoptions(int argc, char* const argv[], const settings& defaults) {
  invocation run;
  run.game = defaults;
  // Everything is read afresh on every call; the messages are the game's own.
  optind = 0;
  opterr = 0;
  for (;;) {
    // The + ends the options at the first argument that is not one; the colon after it makes a
    // missing argument come back as ':' instead of '?', which gives it a message of its own.
    const int c = getopt_long(argc, argv, "+:d:fg:hV", longoptions.data(), nullptr);
    if (c == -1) break;
    switch (c) {
      case 'd':
        run.game.deal = dealof(optarg);
        if (!run.game.deal)
          return usageerror("the deal must be a number from 0 to " + std::to_string(deals - 1) +
                            ", not '" + optarg + "'");
        break;
      case 'f':
        run.game.fast = true;
        break;
      case 'g':
        if (const auto set = glyphsetnamed(optarg)) {
          run.game.glyphs = *set;
        } else {
          return usageerror(std::string("unknown glyph set '") + optarg +
                            "': unicode, ascii or cp437");
        }
        break;
      case 'h':
        // Returns at once, so a mistake after -h goes unread: -h -g latin1 shows the help with
        // status 0, while the other order is a usage error.
        return ending(help(), "", 0);
      case 'V':
        return ending("guts " GUTS_VERSION "\n", "", 0);
      case ':':
        return usageerror("option " + written(argc, argv, longat(argc, argv)) +
                          " needs an argument");
      default:
        // getopt_long leaves optopt 0 for a long name it does not know, and the letter itself for
        // a short one.
        return usageerror("unknown option " + written(argc, argv, optopt == 0));
    }
  }
  // The + above leaves optind at the first operand, so guts 17 is refused with '17' in the
  // message.
  if (optind < argc) return usageerror(std::string("unexpected argument '") + argv[optind] + "'");
  return run;
}

std::string terminalproblem() {
  // Output to a pipe or a file passes, whatever TERM says.
  if (isatty(STDOUT_FILENO) != 1) return {};
  const char* term = std::getenv("TERM");
  if (term && *term && std::strcmp(term, "dumb") != 0) return {};
  return std::string("guts: the terminal cannot place the cursor (TERM is ") +
         (term == nullptr ? "unset"
          : *term         ? "dumb"
                          : "empty") +
         "); set TERM, e.g. TERM=xterm";
}

invocation invoked(int argc, char* const argv[]) {
  invocation run = readoptions(argc, argv, fromenvironment());
  // Help, version and usage errors skip the terminal check, so they can be read on a dumb terminal
  // too.
  if (run.play) {
    if (std::string problem = terminalproblem(); !problem.empty())
      run = ending("", problem + "\n", terminalstatus);
  }
  gameout << run.out;
  tostandarderror(run.err);
  gameout.flush();
  return run;
}

}  // namespace guts
