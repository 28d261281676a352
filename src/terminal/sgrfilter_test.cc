/*
 * Runs texts through sgrfilter in pieces of several sizes and expects the same bytes from each, so
 * that sequences are cut at every place. One test rewrites with withoutcolours, the other with a
 * function that puts marks around what it is handed, which shows where each rewritten sequence
 * begins and ends.
 */
#include "terminal/sgrfilter.h"

#include <gtest/gtest.h>

#include <string>

#include "terminal/anscolor.h"
#include "terminal/colourless.h"

namespace guts {
namespace {

// Passes the text through a filter in pieces of that size.
std::string filtered(sgrfilter::rewrite how, std::string_view text, std::size_t piece) {
  sgrfilter filter(how);
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += piece) filter.pass(text.substr(i, piece), out);
  // Without this, a sequence still held back when the text ends would be missing from the result.
  filter.finish(out);
  return out;
}

TEST(SgrFilter, RewritesEverySgrSequenceAndLeavesEverythingElseAlikeInAnyPieces) {
  const std::string in = std::string(lightgray) + clearscr + "Ann  $4995" + yellow + "\x1b[18;25H" +
                         blueback + "\xc3\xa6\x1b" + "x" + white + "Folded\x1b[0m\x1b[24;1H";
  const std::string out = std::string("\x1b[0m") + clearscr +
                          "Ann  $4995\x1b[1m\x1b[18;25H\xc3\xa6\x1bx\x1b[1mFolded\x1b[0m\x1b[24;1H";
  for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, in.size()})
    EXPECT_EQ(filtered(withoutcolours, in, piece), out) << piece;
  // A sequence cut off by the end of the output is written as it came.
  EXPECT_EQ(filtered(withoutcolours, "ab\x1b[1;3", 2), "ab\x1b[1;3");
}

TEST(SgrFilter, HandsTheWholeSequenceToTheRewriteAndNothingElse) {
  // It captures nothing, so it converts to the plain function pointer that the filter takes.
  auto marked = [](std::string_view sgr) { return "<" + std::string(sgr.substr(1)) + ">"; };
  // An ESC straight after another ends the held pair, as it is not '['. So in "\x1b\x1b[m" both
  // ESCs have gone on before "[m" comes, which then passes as plain text, unmarked. The forty ESCs
  // leave as twenty pairs, and the c after them is plain too.
  const std::string in = std::string("a") + yellow + "\x1b[2J\x1b[5;1Hb\x1b" + "\x1b[m" +
                         std::string(40, '\x1b') + "c";
  for (std::size_t piece : {std::size_t{1}, std::size_t{2}, in.size()}) {
    EXPECT_EQ(filtered(marked, in, piece),
              "a<[1;33m>\x1b[2J\x1b[5;1Hb\x1b\x1b[m" + std::string(40, '\x1b') + "c")
        << piece;
  }
  EXPECT_EQ(filtered(marked, "\x1b[0;37mx\x1b[44m", 3), "<[0;37m>x<[44m>");
}

}  // namespace
}  // namespace guts
