// The player's records, as the web page keeps them in its browser: the games
// finished, the rounds they played, and the best and the worst finish (the
// user's money at the end less the money at the start). Written as one line
// of JSON, the page's own, and read back only when it is exactly such a line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace guts {

struct records {
  std::int64_t games = 0;
  std::int64_t rounds = 0;
  std::int64_t best = 0;
  std::int64_t worst = 0;
};

// The records with one more game finished, of that many rounds and that
// finish; the first game's finish is both the best and the worst.
records counted(const records& before, std::int64_t rounds, std::int64_t finish);

// {"games":2,"rounds":3,"best":-30,"worst":-35}
std::string encode(const records& r);

// The records of a text that encode wrote, with at least one game, no
// fewer rounds than none, the best no worse than the worst, and each count
// within the 53 bits a page's number holds exactly; none for any other text.
std::optional<records> decoderecords(std::string_view text);

}  // namespace guts
