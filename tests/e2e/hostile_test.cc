// Hostile input fed to the real game through pipes and files: a word of ten
// megabytes, every byte value, NULs and control characters, input that stops
// anywhere, and a reader that goes away early. Whatever comes, the game plays
// on or ends as it says it does, with status 0 or the signal's, within a
// deadline and in bounded memory.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <tuple>

#include "e2e/pipes.h"
#include "support/bytes.h"
#include "table/layouts.h"
#include "terminal/anscolor.h"
#include "terminal/printable.h"

namespace guts::e2e {
namespace {

using namespace std::string_literals;

// Everything the game writes before it reads the name.
const std::string opening = std::string(lightgray) + clearscr + std::string(nameprompt);

// The user's name line on the tables of the first round.
std::string nameline(std::string_view name) {
  return testing::at(1, 18) + yellow + std::string(name) + "  $4995";
}

// The user's fold: "Folded" and the blanks over the hand's description.
const std::string userfold =
    testing::at(25, 18) + white + "Folded" + std::string(wideplaces.foldblanks, ' ');

std::string_view tail(const std::string& s) {
  return std::string_view(s).substr(s.size() - std::min<std::size_t>(s.size(), 60));
}

std::string nameof(feed f) {
  return f == feed::pipe ? "ThroughAPipe" : "FromAFile";
}

}  // namespace

void PrintTo(feed f, std::ostream* os) {
  *os << nameof(f);
}

namespace {

// ---------------------------------------------------------------------------
// The input ends at each question, or within the name.

struct stop {
  const char* name;
  std::string input;
  std::size_t cards, hands;  // how many times each question is asked
  std::string_view last;
  std::string seated = "Ann";  // the name the table shows
};

void PrintTo(const stop& s, std::ostream* os) {
  *os << s.name;
}

class InputEnds : public ::testing::TestWithParam<std::tuple<stop, feed>> {};

TEST_P(InputEnds, AndTheGameEndsAtOnceWithStatusZero) {
  const auto& [s, f] = GetParam();
  pipesetup setup;
  setup.in = f;
  const piped run = runthroughpipes(s.input, setup);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(testing::occurrences(run.output, cardprompt), s.cards);
  EXPECT_EQ(testing::occurrences(run.output, handprompt), s.hands);
  // Nothing is written after the question left unanswered.
  EXPECT_TRUE(run.output.ends_with(s.last)) << testing::visible(tail(run.output));
  if (s.last == nameprompt) {
    EXPECT_EQ(run.output, opening);
  } else {
    // The user is seated and the first table drawn.
    EXPECT_NE(run.output.find(nameline(s.seated)), std::string::npos);
  }
}

const stop stops[] = {
    {"Empty", "", 0, 0, nameprompt},
    {"OnlyWhiteSpace", " \n\t\r\n\v\f", 0, 0, nameprompt},
    // A word ended by the end of the input is a name like any other.
    {"MidName", "  An", 1, 0, cardprompt, "An"},
    {"MidCharacterOfTheName", "Ann\xc3", 1, 0, cardprompt},
    {"AtTheFirstCard", "Ann\n", 1, 0, cardprompt},
    {"AtTheFirstHand", "Ann\ny\n", 1, 1, handprompt},
    {"AtTheSecondCard", "Ann\nn\ny\n\n", 2, 1, cardprompt},
    {"AtTheSecondHand", "Ann\ny\nY\nn", 2, 2, handprompt},
};

INSTANTIATE_TEST_SUITE_P(Hostile, InputEnds,
                         ::testing::Combine(::testing::ValuesIn(stops),
                                            ::testing::Values(feed::pipe, feed::file)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  nameof(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------------------
// Names of control characters and NULs are kept as bytes, up to 19 of them;
// the table shows each control as '?', never the control itself, and cuts
// the name to fit its line. The game goes on.

struct naming {
  const char* name;
  std::string input;  // the name and the white space that ends it
  std::string shown;
};

void PrintTo(const naming& n, std::ostream* os) {
  *os << n.name;
}

class Names : public ::testing::TestWithParam<naming> {};

TEST_P(Names, AreShownAsPrintableTextAndTheGameGoesOn) {
  const naming& n = GetParam();
  const piped run = runthroughpipes(n.input + "n\nn\n");
  EXPECT_EQ(run.status, 0);
  // On the first table and on the showdown's.
  EXPECT_EQ(testing::occurrences(run.output, nameline(n.shown)), 2u)
      << testing::visible(run.output);
  EXPECT_EQ(testing::occurrences(run.output, userfold), 1u);
  EXPECT_EQ(testing::occurrences(run.output, handprompt), 1u);
  EXPECT_TRUE(run.output.ends_with(handprompt)) << testing::visible(tail(run.output));
}

// Escapes that clear the screen, move the cursor, reset the terminal, set
// its title and ring its bell; 25 bytes, ended by a carriage return.
const std::string escapes =
    "\x1b[2J\a\b\x1b[31m\x1b[H\x7f\x01\x02\x1b"
    "c\x1b]0;x\a";

INSTANTIATE_TEST_SUITE_P(Hostile, Names,
                         ::testing::Values(naming{"EscapesAndControls", escapes + "\r",
                                                  "?[2J???[31m?[H??"},
                                           naming{"NulInside", "A\0nn\n"s, "A?nn"},
                                           naming{"NulFirst", "\0Ann\n"s, "?Ann"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Arbitrary bytes: the game follows the answer rule wherever they lead.

// What the game is to make of the input: the name is its first word, each
// answer the next byte that is not white space; the game ends at the end of
// the input or at n or N for another hand.
struct dialogue {
  std::size_t cards = 0, hands = 0, folds = 0;
  std::string_view last = nameprompt;
  std::string word;  // the name as typed
};

constexpr bool iswhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

dialogue expect(std::string_view input) {
  dialogue d;
  std::size_t i = 0;
  auto next = [&]() -> std::optional<char> {
    while (i < input.size() && iswhite(input[i])) ++i;
    if (i == input.size()) return std::nullopt;
    return input[i++];
  };
  if (!next()) return d;
  const std::size_t first = i - 1;
  while (i < input.size() && !iswhite(input[i])) ++i;
  d.word = input.substr(first, i - first);
  if (i == input.size()) return d;
  for (;;) {
    ++d.cards;
    d.last = cardprompt;
    const std::optional<char> card = next();
    if (!card) return d;
    if (*card != 'y' && *card != 'Y') ++d.folds;
    ++d.hands;
    d.last = handprompt;
    const std::optional<char> hand = next();
    if (!hand || *hand == 'n' || *hand == 'N') return d;
  }
}

struct stream {
  const char* name;
  std::string input;
};

std::string everybyte(bool backwards) {
  std::string s(256, '\0');
  for (int b = 0; b < 256; ++b) s[b] = static_cast<char>(backwards ? 255 - b : b);
  return s;
}

// Bytes of a fixed generator, the same in every build.
std::string randombytes(std::uint32_t seed, std::size_t length) {
  std::mt19937 generator(seed);
  std::string s(length, '\0');
  for (char& c : s) c = static_cast<char>(generator() >> 24);
  return s;
}

void PrintTo(const stream& s, std::ostream* os) {
  *os << s.name;
}

class Bytes : public ::testing::TestWithParam<stream> {};

TEST_P(Bytes, AreReadByTheAnswerRule) {
  const stream& s = GetParam();
  const dialogue d = expect(s.input);
  const piped run = runthroughpipes(s.input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(testing::occurrences(run.output, cardprompt), d.cards);
  EXPECT_EQ(testing::occurrences(run.output, handprompt), d.hands);
  EXPECT_EQ(testing::occurrences(run.output, userfold), d.folds);
  EXPECT_TRUE(run.output.ends_with(d.last)) << testing::visible(tail(run.output));
  if (d.cards == 0) return;
  // The name shown is the word, NULs and all, as printable text, cut to the
  // 16 characters that fit before $4995.
  const std::string word = printable(d.word);
  const std::string marker = testing::at(1, 18) + yellow;
  const std::size_t from = run.output.find(marker);
  ASSERT_NE(from, std::string::npos);
  const std::size_t to = run.output.find("  $4995", from);
  ASSERT_NE(to, std::string::npos);
  const std::string shown = run.output.substr(from + marker.size(), to - from - marker.size());
  EXPECT_EQ(printable(shown), shown) << testing::visible(shown);
  EXPECT_LE(characters(shown), 16U);
  EXPECT_GE(characters(shown), std::min<std::size_t>(characters(word), 4));
  EXPECT_TRUE(word.starts_with(shown)) << testing::visible(shown);
}

INSTANTIATE_TEST_SUITE_P(Hostile, Bytes,
                         ::testing::Values(stream{"EveryByteValue", everybyte(false)},
                                           stream{"EveryByteValueBackwards", everybyte(true)},
                                           stream{"NulAnswers", "Ann\n\0\0\0n\n"s},
                                           stream{"RandomBytes1", randombytes(1, 96)},
                                           stream{"RandomBytes2", randombytes(2, 96)},
                                           stream{"RandomBytes3", randombytes(3, 96)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A name of ten megabytes is cut to its first 19 bytes and the rest of it
// dropped as it is read.

TEST(Hostile, AHugeNameIsCutAndNotKept) {
  std::string word;
  word.resize(10'000'000, 'x');
  for (const feed f : {feed::pipe, feed::file}) {
    pipesetup setup;
    setup.in = f;
    // The sanitizers' leak check at the game's end makes memory of its own,
    // which one sample of the peak catches and another misses; and a game
    // of some rounds is seen at its peak, where one that ends at once may
    // be gone before it is looked at.
    setup.leakcheck = false;
    std::string rounds = "Ann\n";
    for (int r = 0; r < 8; ++r) rounds += "y\ny\n";
    const piped small = runthroughpipes(rounds + "y\nn\n", setup);
    for (const std::string_view ending : {"\nn\nn\n", ""}) {
      SCOPED_TRACE(nameof(f) + (ending.empty() ? ", the input ending in the word" : ""));
      const piped run = runthroughpipes(word + std::string(ending), setup);
      EXPECT_EQ(run.status, 0);
      // Ended by the end of the input, the name is seated all the same, and
      // the game ends at the first question.
      const std::size_t tables = ending.empty() ? 1 : 2;
      // Of the 19 bytes kept, the name line shows the 16 that fit before $4995.
      EXPECT_EQ(testing::occurrences(run.output, nameline(word.substr(0, 16))), tables);
      EXPECT_TRUE(run.output.ends_with(ending.empty() ? cardprompt : handprompt))
          << testing::visible(tail(run.output));
      // Kept whole, the word alone would take ten megabytes more than a
      // game with a short name does.
      EXPECT_GT(small.peakkb, 0);
      EXPECT_LT(run.peakkb, small.peakkb + 4096) << "a short name: " << small.peakkb;
    }
  }
}

// ---------------------------------------------------------------------------
// The reader goes away early, as `yes | guts | head -c 100` does: the game
// ends by SIGPIPE, or with status 0 when SIGPIPE is ignored, and reads no more
// of an input that never ends.

class OutputCloses : public ::testing::TestWithParam<std::tuple<std::size_t, bool>> {};

TEST_P(OutputCloses, AndTheGameEnds) {
  const auto& [bytes, ignored] = GetParam();
  pipesetup setup;
  setup.endless = true;
  setup.readfirst = bytes;
  setup.ignorepipe = ignored;
  const piped run = runthroughpipes("y\n", setup);
  EXPECT_EQ(run.status, ignored ? 0 : 128 + SIGPIPE);
  ASSERT_EQ(run.output.size(), bytes);
  // The clear, the name prompt and the first table's first line.
  const std::string start =
      opening + clearscr + clearscr + testing::at(1, 1) + yellow + "Sam  $4995";
  const std::size_t n = std::min(bytes, start.size());
  EXPECT_EQ(testing::visible(run.output.substr(0, n)), testing::visible(start.substr(0, n)));
}

INSTANTIATE_TEST_SUITE_P(Hostile, OutputCloses,
                         ::testing::Combine(::testing::Values(std::size_t{0}, std::size_t{100},
                                                              std::size_t{4000}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return "After" + std::to_string(std::get<0>(info.param)) + "Bytes" +
                                  (std::get<1>(info.param) ? "SigpipeIgnored" : "");
                         });

// Pipes that make the game wait or write again: standard output that does
// not block read by a reader slower than the game, as another program may
// set it; writes cut to 64 bytes; standard input that does not block, with
// each answer a while after its question. The game waits asleep where it
// must, writes again what was cut short, and every byte comes through in
// order, as through a plain pipe.
struct hostilepipe {
  const char* name;
  void (*set)(pipesetup&);
  bool waits;  // the game spends a while waiting that it must sleep through
};

void PrintTo(const hostilepipe& h, std::ostream* os) {
  *os << h.name;
}

class HostilePipe : public ::testing::TestWithParam<hostilepipe> {};

TEST_P(HostilePipe, GetsEveryByteAndSleepsWhileItWaits) {
  // Six rounds of a fixed deal, hurried: more than a slow reader's pipe holds.
  const std::string input = "Ann\ny\ny\ny\ny\nn\ny\ny\ny\ny\ny\ny\nn\n";
  pipesetup plainly;
  plainly.options = {"--deal", "17", "--fast"};
  pipesetup hostile = plainly;
  GetParam().set(hostile);
  const piped run = runthroughpipes(input, hostile);
  EXPECT_EQ(run.status, 0);
  if (GetParam().waits) {
    ASSERT_GE(run.waitwall, 400);
    EXPECT_LT(run.waitcpu, run.waitwall / 5)
        << "ms of CPU while the game could only wait for " << run.waitwall << " ms";
  }
  const piped plain = runthroughpipes(input, plainly);
  ASSERT_GT(plain.output.size(), 8192u);
  EXPECT_EQ(run.output.size(), plain.output.size());
  EXPECT_TRUE(run.output == plain.output) << testing::visible(std::string(tail(run.output)));
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, HostilePipe,
    ::testing::Values(hostilepipe{"NonBlockingOutputReadSlowly",
                                  [](pipesetup& p) { p.nonblocking = p.slowly = true; }, true},
                      hostilepipe{"ShortWrites", [](pipesetup& p) { p.shortwrites = true; }, false},
                      hostilepipe{"NonBlockingInputAnsweredLate",
                                  [](pipesetup& p) { p.nonblockinginput = true; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace guts::e2e
