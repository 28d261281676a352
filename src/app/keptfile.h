// The terminal's kept game (--keep): the page's kept game and records, held
// in the user's state folder (platform/statefiles) in place of the browser's
// storage, through the same flow (app/keeping). The folder's files: "game",
// the kept game's text, written at each round's end; "records", the page's
// records; "lock", whose lock one game at a time holds. A game that cannot
// hold the lock, or whose folder cannot be written, plays unkept; a file
// that cannot be read is set aside whole, renamed with the time. Each of
// these is said in one line once the game has left the terminal.
#pragma once

#include <string>

#include "app/options.h"
#include "app/start.h"
#include "state/records.h"

namespace guts {

// The line that shows the records, as the page words them:
// "Your records: 2 games finished, 3 rounds played; best finish -30, worst -35."
std::string recordsline(const records& r);

// Plays the game the command line asks for, kept in the user's state folder:
// a game kept there is offered first, at its own pace unless -f is given,
// and always in the terminal's glyphs (the locale's, or -g's), as the
// terminal may not be the one the game was kept in. A game over for good (a no to another
// hand, or the end of the input of a game not kept) is forgotten and counted
// in the records. Returns the game's exit status.
int playinfile(const invocation& run, timesource clock);

// Once the game, kept or not, has left the terminal: the records after a
// game counted, on standard output where the summary line went (shown), and
// each line said about the files, and why a game left alone (idle seconds)
// ended, on standard error. The exit status: the one given, or that of a
// game that could not be kept.
int aftergame(int status, bool shown, std::int32_t idle);

// --keep --records: the records kept, or that none are, on standard output;
// its exit status.
int showrecords();

}  // namespace guts
