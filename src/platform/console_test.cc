#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/reader.h"
#include "support/capture.h"
#include "terminal/output.h"

namespace guts {
namespace {

using testing::capture;

// What is left of the input after a read, up to its end.
std::string rest() {
  std::string r;
  for (int c = gamein.get(); c != reader::end; c = gamein.get()) r += static_cast<char>(c);
  return r;
}

TEST(Console, AnAnswerIsTheNextCharacterThatIsNotWhiteSpace) {
  struct answered {
    const char* input;
    char answer;
    const char* left;
  };
  const answered cases[] = {
      {"y\n", 'y', "\n"},   {"\n\n  \t\r\nN\n", 'N', "\n"}, {"yes\n", 'y', "es\n"},
      {"\x01", '\x01', ""}, {"\xff\n", '\xff', "\n"},
  };
  for (const auto& c : cases) {
    capture io(c.input);
    char answer = 0;
    EXPECT_TRUE(readanswer(answer)) << c.input;
    EXPECT_EQ(answer, c.answer) << c.input;
    EXPECT_EQ(rest(), c.left) << c.input;
  }
}

TEST(Console, NoAnswerAtTheEndOfTheInput) {
  for (const char* input : {"", "\n", "  \t\n\n"}) {
    capture io(input);
    char answer = 'x';
    EXPECT_FALSE(readanswer(answer)) << '"' << input << '"';
    EXPECT_FALSE(readanswer(answer)) << "again after the end";
  }
}

TEST(Console, ReadsPassPendingOutputOnFirst) {
  capture io("y\nAnn\n");
  char answer = 0;
  gameout << " Another card (y,N)? ";
  readanswer(answer);
  EXPECT_TRUE(io.allflushed());
  std::array<char, 20> name{};
  gameout << "Please enter your first name: ";
  readname(name);
  EXPECT_TRUE(io.allflushed());
}

TEST(Console, ANameIsOneWordOfAtMostNineteenBytes) {
  struct named {
    const char* input;
    const char* name;
    const char* left;
  };
  const named cases[] = {
      {"Ann\n", "Ann", "\n"},
      {"  \n\tAnn Lee\n", "Ann", " Lee\n"},
      {"abcdefghijklmnopqrs\n", "abcdefghijklmnopqrs", "\n"},
      // The rest of a long word is read and dropped.
      {"abcdefghijklmnopqrstuvwxy y\n", "abcdefghijklmnopqrs", " y\n"},
      // A cut that would split a character drops the whole character: nine
      // two-byte letters fit, the tenth would need bytes 19 and 20.
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\n",
       "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "\n"},
      {"abcdefghijklmnopq\u20ac\n", "abcdefghijklmnopq", "\n"},
      {"abcdefghijklmnop\u20ac\n", "abcdefghijklmnop\u20ac", "\n"},
      {"abcdefghijklmnopqr\U0001F0A1x\n", "abcdefghijklmnopqr", "\n"},
  };
  for (const auto& c : cases) {
    capture io(c.input);
    std::array<char, 20> name{};
    name.fill('#');
    EXPECT_TRUE(readname(name)) << c.input;
    EXPECT_STREQ(name.data(), c.name) << c.input;
    EXPECT_EQ(rest(), c.left) << c.input;
  }
}

TEST(Console, NoNameWhenTheInputEndsFirst) {
  for (const char* input : {"", " \n\t"}) {
    capture io(input);
    std::array<char, 20> name{};
    EXPECT_FALSE(readname(name)) << '"' << input << '"';
    EXPECT_STREQ(name.data(), "") << '"' << input << '"';
  }
}

TEST(Console, TheEndOfTheInputEndsAName) {
  struct ended {
    const char* input;
    const char* name;
  };
  // Cut as any name is: to 19 bytes and to whole UTF-8 characters.
  const ended cases[] = {{"Ann", "Ann"},
                         {"  An", "An"},
                         {"Ann\xc3", "Ann"},
                         {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrs"}};
  for (const ended& c : cases) {
    capture io(c.input);
    std::array<char, 20> name{};
    EXPECT_TRUE(readname(name)) << c.input;
    EXPECT_STREQ(name.data(), c.name) << c.input;
  }
}

TEST(Console, NothingIsReadOnceTheOutputCannotBeWritten) {
  // As after a write into a pipe whose reader has gone, with SIGPIPE ignored.
  capture io("y\nAnn\n");
  io.breakoutput();
  char answer = 0;
  EXPECT_FALSE(readanswer(answer));
  std::array<char, 20> name{};
  EXPECT_FALSE(readname(name));
}

TEST(Console, WholeCharactersDropsOnlyAnUnfinishedLastCharacter) {
  struct cut {
    std::string text;
    std::size_t kept;
  };
  const cut cases[] = {
      {"", 0},
      {"abc", 3},
      {"ab\xc3", 2},             // a two-byte letter without its second byte
      {"ab\xc3\xa9", 4},         // complete
      {"ab\xe2\x82", 2},         // three-byte sign, one byte short
      {"ab\xe2\x82\xac", 5},     // complete
      {"a\xf0\x9f\x82", 1},      // four-byte sign, one byte short
      {"a\xf0\x9f\x82\xa1", 5},  // complete
      {"a\x80\x80\x80\x80", 5},  // stray continuation bytes are not cut
      {"\xa9", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wholecharacters(c.text.data(), c.text.size()), c.kept) << c.text.size();
  }
}

}  // namespace
}  // namespace guts
