// Standard input and output split between the terminal and a file, as in
// `guts > game.log` and `guts < answers`: the terminal echoes a typed line
// as it would for any program reading it, the file gets exactly the bytes a
// pipe gets, and nothing of the line editor's drawing goes anywhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/game.h"
#include "e2e/manners.h"
#include "e2e/terminal.h"
#include "support/bytes.h"

namespace guts::e2e {
namespace {

// A file of the test's own, gone at its end.
class scratch {
 public:
  explicit scratch(std::string_view name)
      : path_(::testing::TempDir() + "guts-" + std::to_string(getpid()) + "-" + std::string(name)) {
  }
  ~scratch() { unlink(path_.c_str()); }
  scratch(const scratch&) = delete;
  scratch& operator=(const scratch&) = delete;

  const std::string& path() const { return path_; }
  std::string read() const {
    std::ifstream f(path_, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  void write(std::string_view bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }

 private:
  std::string path_;
};

// The questions of a one-round game and the lines typed at them.
struct exchange {
  std::string_view question;
  std::string_view line;
};
constexpr exchange game[] = {{nameprompt, "Ann"}, {cardprompt, "y"}, {handprompt, "n"}};

TEST(Split, TypedAtTheTerminalWrittenToAFile) {
  scratch log("out.log");
  terminal t;
  launch how;
  how.output = log.path();
  t.start({GUTS_BINARY}, fakedclock(carefultime), how);
  std::string piped;
  std::size_t asked = 0;
  for (const auto& [question, line] : game) {
    // Typed once the game reads, when the terminal echoes: the file holds
    // the question by then.
    ASSERT_TRUE(t.waituntil([&, question = question] {
      const std::size_t at = log.read().find(question, asked);
      if (at == std::string::npos || !echoes(t.settings())) return false;
      asked = at + question.size();
      return true;
    })) << "at "
        << question << "\n"
        << testing::visible(log.read());
    t.type(std::string(line) + "\r");
    piped += std::string(line) + "\n";
  }
  EXPECT_EQ(t.waitexit(), 0);
  // The terminal shows the lines as it echoed them, and nothing else.
  EXPECT_EQ(t.screen(), "Ann\ny\nn\n" + std::string(t.rows() - 3, '\n'));
  EXPECT_TRUE(same(t.settings(), t.found()));
  EXPECT_EQ(piped, reviewedinput);
  EXPECT_EQ(testing::visible(log.read()), reviewedbytes());
}

TEST(Split, ReadFromAFileShownOnTheTerminal) {
  scratch input("in.txt");
  input.write(reviewedinput);
  terminal t;
  launch how;
  how.input = input.path();
  t.start({GUTS_BINARY}, fakedclock(pinnedtime), how);
  EXPECT_EQ(t.waitexit(), 0);
  // The answers are the file's, read as through a pipe: nobody typed them
  // and nothing shows them, and the terminal's settings stay untouched.
  EXPECT_TRUE(same(t.settings(), t.found()));
  EXPECT_TRUE(t.row(1).starts_with("Sam  $")) << t.screen();
  EXPECT_EQ(t.row(23), trimmed(handprompt)) << t.screen();
  EXPECT_EQ(t.scrolled(), 0);
  EXPECT_TRUE(t.row(24).starts_with("Ann leaves the table with $")) << t.screen();
  EXPECT_EQ(t.cursor(), std::make_pair(25, 1));
}

}  // namespace
}  // namespace guts::e2e
