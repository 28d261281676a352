// The web page the game plays in (web/page.js): its terminal emulator, its
// keyboard and its clock. The page waits for keys and sleeps without
// blocking the browser: the game's stack is put aside meanwhile (Asyncify).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace guts::page {

// The emulator's fixed window, the console the game was made for.
inline constexpr std::int16_t columns = 80;
inline constexpr std::int16_t rows = 25;

// Sizes the emulator and gives it the keyboard focus.
void open();

// Writes bytes to the emulator, which turns a line feed into a carriage
// return and a line feed, as a terminal does.
void show(std::string_view bytes);

// Waits for keys and copies those typed so far, at most room bytes, into
// the buffer: their count.
std::size_t readkeys(char* into, std::size_t room);

// Waits that many milliseconds; the page goes on meanwhile.
void sleep(std::int32_t milliseconds);

// The value of the page's address for that name (?deal=17: "17" for
// "deal"), as written; none when the address does not name it.
std::optional<std::string> asked(std::string_view name);

// Tells the page why the game its address asks for cannot be played, in
// place of a game.
void refused(std::string_view problem);

// Tells the page, before the game writes anything, which deal it plays,
// with which glyph set, by its name (the emulator shows the code page 437
// set's bytes as that code page's glyphs), how many columns from the left
// the table draws on in a round (the page fits those to its screen), and
// whether it plays at the fast pace (the page's switch shows it).
void playing(std::int16_t deal, std::string_view glyphs, std::int16_t columns, bool fast);

// Tells the page what the game waits for: "key" (an answer of one key),
// "word" (the name), or "" once the answer is read. The page's keys answer
// only while a question waits.
void waiting(std::string_view wanted);

// Whether the page's switch for the pace stands at fast; the player may
// turn it at any time.
bool hurried();

// Tells the page that the game's table is on the screen from now on.
void tabled();

// Tells the page the line that sums up the game, as the screen shows it
// below the table once the game is over.
void summed(std::string_view line);

// Adds one line of the game told in words to the page's log, which screen readers read.
void narrate(std::string_view line);

// The game the page keeps for this site, as the text keep gave it; none
// when none is kept, when storage is refused, or when another tab plays it.
std::optional<std::string> keptgame();

// Keeps the text of the game in play in place of the one kept, whole.
void keep(std::string_view text);

// Sets the kept game aside, as one that cannot be read, and says so.
void setaside();

// Forgets the kept game.
void forget();

// Tells the page that the game has ended for good after that many rounds,
// the user's money changed by that much since the start: it forgets the
// game if it kept it, and counts it in the player's records.
void finished(std::int32_t rounds, std::int64_t change);

// Tells the page that the game has ended, with its exit status.
void ended(int status);

}  // namespace guts::page
