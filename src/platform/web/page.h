// The web page the game plays in (web/page.js): its terminal emulator, its
// keyboard and its clock. The page waits for keys and sleeps without
// blocking the browser: the game's stack is put aside meanwhile (Asyncify).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/tty.h"

namespace guts::page {

// The emulator's window, as the page sized it for its screen: of the
// windows the game told it, the one whose text comes out larger. Chosen
// when the page opens and again when the screen changes.
std::int16_t columns();
std::int16_t rows();

// Tells the page the windows it may give the emulator, one for each of the
// table's layouts, before it opens.
void windows(std::span<const tty::size> sizes);

// Fits the emulator to the page's screen and gives it the keyboard focus.
void open();

// Writes bytes to the emulator, which turns a line feed into a carriage
// return and a line feed, as a terminal does.
void show(std::string_view bytes);

// Waits for keys, at most waitms milliseconds (-1: for as long as it
// takes), and copies those typed so far, at most room bytes, into the
// buffer: their count; -1 when the window changed its size meanwhile; -2
// when the time passed with no key.
std::ptrdiff_t readkeys(char* into, std::size_t room, std::int32_t waitms);

// Waits that many milliseconds, the page going on meanwhile, or less when
// the window changes its size: the milliseconds left.
std::int32_t sleep(std::int32_t milliseconds);

// The value of the page's address for that name (?deal=17: "17" for
// "deal"), as written; none when the address does not name it.
std::optional<std::string> asked(std::string_view name);

// Tells the page why the game its address asks for cannot be played, in
// place of a game.
void refused(std::string_view problem);

// Tells the page, before the game writes anything, which deal it plays,
// with which glyph set, by its name (the emulator shows the code page 437
// set's bytes as that code page's glyphs), and whether it plays at the fast
// pace (the page's switch shows it).
void playing(std::int16_t deal, std::string_view glyphs, bool fast);

// Tells the page what the game waits for: "key" (an answer of one key),
// "word" (the name), or "" once the answer is read. The page's keys answer
// only while a question waits.
void waiting(std::string_view wanted);

// Tells the page which question the game asks, before it waits for its
// answer: "name", "card", "hand" or "kept" (go on with the game kept), so
// that its keys can say what each answer does.
void asks(std::string_view question);

// Whether the page's switch for the pace stands at fast; the player may
// turn it at any time.
bool hurried();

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

// Tells the page the name the user played under, once the game has ended,
// so that the next game can offer it.
void named(std::string_view name);

// Sends the bytes of what the odds may see to the page's worker, which
// weighs them with its own instance of the game's module, and waits for the
// bytes of the odds, copied into answer; the page goes on meanwhile. False,
// answer untouched, where the page has no worker or its answer is not of
// answer's size.
bool weigh(std::span<const std::byte> seen, std::span<std::byte> answer);

// In the worker: the bytes it was sent to weigh, copied into seen (false
// where there are none of seen's size), and the bytes of the odds it answers.
bool toweigh(std::span<std::byte> seen);
void weighed(std::span<const std::byte> answer);

// Tells the page that the game has ended, with its exit status.
void ended(int status);

}  // namespace guts::page
