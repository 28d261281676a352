/*
 * Checks readoptions alone, without the environment or the terminal: read builds an argument
 * vector over fixed defaults, and the tests look at the settings, or at the text and status of a
 * reading that ended.
 */
#include "round/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guts {
namespace {

// Reads the command line over settings that differ from every default.
invocation read(std::vector<std::string> args) {
  // getopt_long begins at index 1, hence the program name in front; it goes in before the pointers
  // are taken, as an insertion could move the strings.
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
  };
  // -fd0017 bundles a flag with an attached value and leading zeros, and stands for deal 17; the
  // row with two -d expects the last one to win.
  const line lines[] = {
      {{}, std::nullopt, false, glyphset::cp437},
      {{"-d", "17", "-f", "-g", "ascii"}, 17, true, glyphset::ascii},
      {{"--deal=0", "--glyphs", "unicode"}, 0, false, glyphset::unicode},
      {{"--deal", "5002", "--fast"}, 5002, true, glyphset::cp437},
      {{"-fd0017"}, 17, true, glyphset::cp437},
      {{"-d", "1", "-d", "2"}, 2, false, glyphset::cp437},
      {{"--plain", "-f"}, std::nullopt, true, glyphset::cp437, true},
      {{"-pd3"}, 3, false, glyphset::cp437, true},
  };
  for (const auto& l : lines) {
    const invocation run = read(l.args);
    const std::string shown = l.args.empty() ? "" : l.args.front();
    EXPECT_TRUE(run.play) << shown;
    EXPECT_EQ(run.game.deal, l.deal) << shown;
    EXPECT_EQ(run.game.fast, l.fast) << shown;
    EXPECT_EQ(run.game.glyphs, l.glyphs) << shown;
    EXPECT_EQ(run.game.plain, l.plain) << shown;
    // No row names colour, so false here shows the given defaults carried through.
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

TEST(Options, TheFirstMistakeEndsTheReading) {
  // The -h comes after the bad -g and would give help and status 0 if it were reached; the empty
  // out shows it was not.
  const invocation run = read({"-g", "latin1", "-h"});
  EXPECT_FALSE(run.play);
  EXPECT_EQ(run.status, usagestatus);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("guts: unknown glyph set 'latin1'")) << run.err;
}

}  // namespace
}  // namespace guts
