/*
 * Feeds argument lists to readoptions and checks the invocation that comes back: the settings,
 * whether to play, the exit status and the text for either output. Each list goes through read,
 * which builds an argv over defaults of cp437 and no colour, so a setting left alone can be told
 * from one reset to its built-in value. The closing test compares optiontable with the help and
 * the manual, so a row added there fails until both texts name it.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/optiontable.h"

namespace guts {
namespace {

// Reads the command line over settings that differ from every default.
invocation read(std::vector<std::string> args) {
  // The program's name takes argv[0], where option parsing does not look. It goes in before the
  // pointers are taken, since inserting moves the strings.
  args.insert(args.begin(), "guts");
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  settings defaults;
  defaults.glyphs = glyphset::cp437;
  defaults.colour = false;
  return readoptions(static_cast<int>(args.size()), argv.data(), defaults);
}

TEST(Options, SetWhatTheyNameOverTheDefaults) {
  struct line {
    std::vector<std::string> args;
    std::optional<std::int16_t> deal;
    bool fast;
    glyphset glyphs;
    bool plain = false;
    bool odds = false;
  };
  // In -fd0017 the flag f is followed by d, which takes the rest of the word as its value, and
  // 0017 reads as 17. Of a repeated option the later value stands. Rows that leave off the last
  // fields expect plain and odds off.
  const line lines[] = {
      {{}, std::nullopt, false, glyphset::cp437},
      {{"-d", "17", "-f", "-g", "ascii"}, 17, true, glyphset::ascii},
      {{"--deal=0", "--glyphs", "unicode"}, 0, false, glyphset::unicode},
      {{"--deal", "5002", "--fast"}, 5002, true, glyphset::cp437},
      {{"-fd0017"}, 17, true, glyphset::cp437},
      {{"-d", "1", "-d", "2"}, 2, false, glyphset::cp437},
      {{"--plain", "-f"}, std::nullopt, true, glyphset::cp437, true},
      {{"-pd3"}, 3, false, glyphset::cp437, true},
      {{"--odds", "-p"}, std::nullopt, false, glyphset::cp437, true, true},
      {{"-od3"}, 3, false, glyphset::cp437, false, true},
  };
  for (const auto& l : lines) {
    const invocation run = read(l.args);
    const std::string shown = l.args.empty() ? "" : l.args.front();
    EXPECT_TRUE(run.play) << shown;
    EXPECT_EQ(run.game.deal, l.deal) << shown;
    EXPECT_EQ(run.game.fast, l.fast) << shown;
    EXPECT_EQ(run.game.glyphs, l.glyphs) << shown;
    EXPECT_EQ(run.game.plain, l.plain) << shown;
    EXPECT_EQ(run.game.odds, l.odds) << shown;
    EXPECT_FALSE(run.game.colour) << shown;
  }
}

TEST(Options, TheBackgroundIsBlackOrTheTerminals) {
  EXPECT_EQ(read({"-b", "black"}).game.background, backdrop::black);
  EXPECT_EQ(read({"--background=black", "--background", "terminal"}).game.background,
            backdrop::terminal);
  // The defaults given stand without the option: the terminal's own here.
  EXPECT_EQ(read({"-f"}).game.background, backdrop::terminal);
  const invocation run = read({"--background", "white"});
  EXPECT_FALSE(run.play);
  EXPECT_EQ(run.status, usagestatus);
  EXPECT_TRUE(run.err.starts_with("guts: unknown background 'white': black or terminal\n"))
      << run.err;
}

// The problem line of a usage error names the argument as the user wrote
// it, shown as names are: what is not printable text shows as '?'.
TEST(Options, AUsageErrorNamesTheArgumentAsWrittenAndShowable) {
  struct mistake {
    std::vector<std::string> args;
    std::string problem;
  };
  // An abbreviation such as --fa is named as typed, not as --fast. The pair \xc2\x9b is one
  // control character and shows as one '?', while the cut-off \xe2\x82 shows one for each byte.
  // The literal with \x9b is split because the hex escape would swallow the 2 after it, and '?\?'
  // avoids a trigraph. Idle stops at 2147483 seconds: one more is 2147484000 milliseconds, past
  // the 32-bit limit of 2147483647.
  const mistake mistakes[] = {
      {{"-x"}, "unknown option -x"},
      {{"-fx"}, "unknown option -x"},
      {{"--colour"}, "unknown option --colour"},
      {{"--colour=no"}, "unknown option --colour"},
      {{"--fast=yes"}, "option --fast takes no argument"},
      {{"--fa=yes"}, "option --fa takes no argument"},
      {{"--version=1"}, "option --version takes no argument"},
      {{"-d"}, "option -d needs an argument"},
      {{"--deal"}, "option --deal needs an argument"},
      {{"\x1b[2J"}, "unexpected argument '?[2J'"},
      {{"-\x1b"}, "unknown option -?"},
      {{"-\xc3"}, "unknown option -?"},
      {{"--\x1b[2J"}, "unknown option --?[2J"},
      {{"--\xc2\x9b"
        "2J=1"},
       "unknown option --?2J"},
      {{"-d", "1\x07"}, "the deal must be a number from 0 to 5002, not '1?'"},
      {{"-g", "\xe2\x82"}, "unknown glyph set '?\?': unicode, ascii or cp437"},
      {{"-f", "\xc3\xa9t\xc3\xa9"}, "unexpected argument '\xc3\xa9t\xc3\xa9'"},
      {{"--records"}, "option --records needs --keep"},
      {{"-i", "0"}, "the idle time must be a number of seconds from 1 to 2147483, not '0'"},
      {{"--idle=2147484"},
       "the idle time must be a number of seconds from 1 to 2147483, not '2147484'"},
      {{"-i", "+5"}, "the idle time must be a number of seconds from 1 to 2147483, not '+5'"},
  };
  for (const auto& m : mistakes) {
    const invocation run = read(m.args);
    EXPECT_FALSE(run.play) << m.problem;
    EXPECT_EQ(run.status, usagestatus) << m.problem;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "guts: " + m.problem);
  }
}

// A deal is written in decimal digits alone: leading zeros count for
// nothing, and anything else is refused.
TEST(Options, KeepRecordsAndIdleAreRead) {
  const invocation run = read({"-k", "--records", "--idle", "900"});
  EXPECT_TRUE(run.play);
  EXPECT_TRUE(run.game.keep);
  EXPECT_TRUE(run.game.records);
  EXPECT_EQ(run.game.idle, 900);
  EXPECT_EQ(read({"-i2147483"}).game.idle, 2147483);
  EXPECT_FALSE(read({}).game.keep);
}

TEST(Options, ADealIsDecimalDigitsAlone) {
  struct written {
    std::string text;
    std::optional<std::int16_t> deal;
  };
  // 4294967313 is 2^32 + 17 and would pass for 17 if the number wrapped at 32 bits; 0x11 is 17 in
  // hexadecimal. The last row is a digit outside ASCII.
  const written deals[] = {
      {"0", 0},     {"5002", 5002},   {"017", 17},  {"00000000000000000017", 17},
      {"0x11", {}}, {"0X11", {}},     {"+17", {}},  {"-0", {}},
      {"-17", {}},  {"17abc", {}},    {"17 ", {}},  {" 17", {}},
      {"1e3", {}},  {"17.0", {}},     {"5003", {}}, {"4294967313", {}},
      {"", {}},     {"\xd9\xa1", {}},
  };
  for (const auto& d : deals) {
    // Given as a separate argument, the text is taken as the value even when it is empty or begins
    // with a dash.
    const invocation run = read({"--deal", d.text});
    EXPECT_EQ(run.play, d.deal.has_value()) << '"' << d.text << '"';
    EXPECT_EQ(run.game.deal, d.deal) << '"' << d.text << '"';
  }
}

TEST(Options, TheFirstMistakeEndsTheReading) {
  // The bad glyph set comes before -h, so an empty out shows that the help was not reached.
  const invocation run = read({"-g", "latin1", "-h"});
  EXPECT_FALSE(run.play);
  EXPECT_EQ(run.status, usagestatus);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("guts: unknown glyph set 'latin1'")) << run.err;
}

// The help is read in a terminal of 80 columns: no line wraps there.
TEST(Options, TheHelpFitsEightyColumns) {
  const std::string help = read({"--help"}).out;
  std::size_t start = 0;
  for (std::size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', start)) {
    const std::string line = help.substr(start, end - start);
    EXPECT_LE(line.size(), 80U) << line;
    // With only ASCII let through, bytes equal columns and size measures the width. A byte from
    // 0x80 up fails either way: negative where char is signed, too large where it is not.
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c < 0x7f; }))
        << line;
    start = end + 1;
  }
  EXPECT_EQ(start, help.size()) << "the help ends with its line end";
}

// Every match of the pattern's first group, joined with its second if any.
std::set<std::string> matches(const std::string& text, const std::string& pattern) {
  std::set<std::string> found;
  const std::regex r(pattern, std::regex::multiline);
  // The match's size counts the whole match too, so a second group exists only when it is above 2.
  for (auto m = std::sregex_iterator(text.begin(), text.end(), r); m != std::sregex_iterator(); ++m)
    found.insert((*m)[1].str() + ((*m).size() > 2 ? " " + (*m)[2].str() : ""));
  return found;
}

// The help text and the manual page are written by hand: each names every
// option of the table, with its letter, and no other, in its list of options
// and on its usage line.
TEST(Options, TheHelpAndTheManualNameTheTablesOptionsAndNoOther) {
  // For the table as it stands, options holds entries such as "b background", values holds b, d, g
  // and i, and flags holds the one string fhkoprV, since the usage writes those letters as a
  // single cluster in table order.
  std::set<std::string> options, flags, values;
  std::string flagletters;
  for (const choice& c : optiontable) {
    options.insert(std::string(1, c.letter) + " " + std::string(c.name));
    if (c.does == effect::value) {
      values.insert(std::string(1, c.letter));
    } else {
      flagletters += c.letter;
    }
  }
  flags.insert(flagletters);
  const std::string help = read({"--help"}).out;
  EXPECT_EQ(matches(help, "^  -(.), --([a-z]+)"), options) << help;
  // The usage is the help's lines before its first line of prose.
  const std::string usage = help.substr(0, help.find("\nGuts"));
  // A cluster closes its bracket right after the letters; a letter with a value has a space there,
  // which keeps the two patterns apart.
  EXPECT_EQ(matches(usage, R"(\[-([a-zA-Z]+)\])"), flags) << usage;
  EXPECT_EQ(matches(usage, R"(\[-([a-zA-Z]) )"), values) << usage;

  std::ifstream file(GUTS_MANUAL);
  const std::string manual{std::istreambuf_iterator<char>(file), {}};
  // A manual that cannot be opened reads as empty, and the test stops here.
  ASSERT_FALSE(manual.empty()) << GUTS_MANUAL;
  EXPECT_EQ(matches(manual, R"(^\.BR \\-(.) ", " \\-\\-([a-z]+))"), options);
  EXPECT_EQ(matches(manual, R"(^\.RB \[ \\-([a-zA-Z]+) \])"), flags);
  EXPECT_EQ(matches(manual, R"(^\.RB \[ \\-([a-zA-Z])$)"), values);
}

}  // namespace
}  // namespace guts
