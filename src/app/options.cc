#include "app/options.h"

#include <getopt.h>
#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/optiontable.h"
#include "cards/rules.h"
#include "platform/standardout.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// In 80 columns, its second line under the first's options.
constexpr std::string_view usage =
    "usage: guts [-fhkoprV] [-b black|terminal] [-d deal] [-g unicode|ascii|cp437]\n"
    "            [-i seconds]\n";

std::string help() {
  const std::string glyphdefault = buildglyphs == glyphset::cp437
                                       ? "cp437 in this build"
                                       : "unicode in a UTF-8 locale, else ascii";
  return std::string(usage) +
         "Guts poker against four computer players, in an ANSI terminal.\n"
         "\n"
         "  -b, --background black|terminal\n"
         "                    what the colours stand on: black, as on the console the\n"
         "                    game was made for (by default on a terminal), or the\n"
         "                    terminal's own background\n"
         "  -d, --deal N      play deal N, 0 to " +
         std::to_string(rules::startingplaces - 1) +
         "; by default the deal of the clock,\n"
         "                    its time in seconds mod " +
         std::to_string(rules::startingplaces) + ": $(( $(date +%s) % " +
         std::to_string(rules::startingplaces) +
         " ))\n"
         "  -f, --fast        every pause a quarter of its length\n"
         "  -g, --glyphs SET  the glyphs of the suits and card backs: unicode, ascii\n"
         "                    or cp437; by default " +
         glyphdefault +
         "\n"
         "  -h, --help        show this help and exit\n"
         "  -i, --idle SECONDS\n"
         "                    a question left unanswered that long ends the game as the\n"
         "                    end of the input does (kept with -k); pauses do not count\n"
         "  -k, --keep        keep the game at each round's end, and the records, in\n"
         "                    $XDG_STATE_HOME/guts/ (or ~/.local/state/guts/); the next\n"
         "                    game with -k offers to go on with it\n"
         "  -o, --odds        at \"Another card\", how often staying in wins and what it\n"
         "                    is worth against folding on average (the pot won or paid),\n"
         "                    reckoned from your cards and the others' choices alone\n"
         "  -p, --plain       tell the game in plain lines of words, for a screen reader,\n"
         "                    a braille display or a terminal that cannot place the cursor\n"
         "  -r, --records     with -k: show the records kept and exit\n"
         "  -V, --version     show the version and exit\n"
         "\n"
         "NO_COLOR set and not empty: no colours, and no background unless -b asks for\n"
         "one. TERM names the terminal; on one that cannot place the cursor (TERM\n"
         "unset, empty or dumb) the game is plain.\n"
         "Exit status: 0; " +
         std::to_string(usagestatus) + " after a usage error; " + std::to_string(writestatus) +
         " when the output cannot be written,\nor with -k the game cannot be kept, said on "
         "standard error.\n";
}

// getopt_long's tables, from the options' table: each letter, with a colon
// after one that takes a value, behind "+:" (stop at the first argument that
// is no option; a missing value is ':'), and the long names.
// Room for every letter, its colon and the end; the long names end with a
// row of nulls.
constexpr std::size_t optioncount = optiontable.size();
using letters = std::array<char, 32>;
static_assert(2 + 2 * optioncount + 1 <= std::tuple_size_v<letters>);
using longnames = std::array<option, optioncount + 1>;

constexpr letters shortoptions() {
  letters s{};
  std::size_t n = 0;
  s[n++] = '+';
  s[n++] = ':';
  for (const choice& c : optiontable) {
    s[n++] = c.letter;
    if (c.does == effect::value) s[n++] = ':';
  }
  return s;
}

constexpr longnames longoptionsof() {
  longnames names{};
  for (std::size_t i = 0; i < optioncount; ++i) {
    const choice& c = optiontable[i];
    names[i] = {c.name.data(), c.does == effect::value ? required_argument : no_argument, nullptr,
                c.letter};
  }
  return names;
}

constexpr letters optstring = shortoptions();
constexpr longnames longoptions = longoptionsof();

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
  // Only the code set is wanted: the game's own reading and writing stay in
  // the C locale, as they always were.
  const char* found = std::setlocale(LC_CTYPE, "");
  game.utf8 = found && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  std::setlocale(LC_CTYPE, "C");
  if (buildglyphs != glyphset::cp437) game.glyphs = game.utf8 ? glyphset::unicode : glyphset::ascii;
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
    const int c = getopt_long(argc, argv, optstring.data(), longoptions.data(), nullptr);
    if (c == -1) break;
    if (c == ':')
      return usageerror("option " + written(argc, argv, longat(argc, argv)) + " needs an argument");
    const choice* named = optionlettered(static_cast<char>(c));
    if (named == nullptr) {
      // A known long option given an argument it does not take names
      // itself in optopt.
      if (longat(argc, argv) && optopt != 0)
        return usageerror("option " + written(argc, argv, true) + " takes no argument");
      return usageerror("unknown option " + written(argc, argv, longat(argc, argv)));
    }
    run.named[static_cast<std::size_t>(named - optiontable.data())] = true;
    switch (named->does) {
      case effect::value:
        if (auto problem = named->read(run.game, optarg)) return usageerror(*problem);
        break;
      case effect::flag:
        run.game.*(named->flag) = true;
        break;
      case effect::help:
        return ending(help(), "", 0);
      case effect::version:
        return ending("guts " GUTS_VERSION "\n", "", 0);
    }
  }
  if (optind < argc) return usageerror("unexpected argument '" + printable(argv[optind]) + "'");
  // The records are in the files that only --keep lets the game read.
  if (run.game.records && !run.game.keep) return usageerror("option --records needs --keep");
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
