// The game's one random sequence, with values 0 to 32767. It is the portable
// generator of the C standard, so a game started in the same second with the
// same answers deals the same cards on every machine. It is never seeded: the
// state is 1 at every start of the program.
#pragma once

#include <cstdint>

namespace guts {

class randomsource {
 public:
  std::uint32_t state = 1;

  std::int16_t next() {
    state = state * 1103515245u + 12345u;
    return static_cast<std::int16_t>((state >> 16) & 0x7FFF);
  }
};

// The next number of the game's sequence. Dealing and the computer players'
// decisions all draw from it.
std::int16_t randomnumber();

// The generator behind randomnumber.
extern randomsource gamerandom;

// The seam through which tests feed chosen numbers into the game: while a
// hook is set it answers in place of the generator. nullptr removes it.
using randomhook = std::int16_t (*)();
randomhook setrandomhook(randomhook h);

}  // namespace guts
