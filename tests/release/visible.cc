// Writes the game's bytes read from standard input as the golden file holds
// them (testing::visible), so that a binary run through a pipe can be held
// against the golden file: its pauses, which leave marks there, left out.
#include <iostream>
#include <iterator>
#include <regex>
#include <string>

#include "support/bytes.h"
#include "terminal/anscolor.h"

int main() {
  // The console's colour strings, which a game through a pipe writes.
  guts::usecolours({});
  const std::string bytes{std::istreambuf_iterator<char>(std::cin), {}};
  std::cout << guts::testing::visible(bytes);
}
