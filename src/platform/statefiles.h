// The files a game kept on this machine lives in: a folder of the user's
// state (XDG_STATE_HOME's guts/, or ~/.local/state/guts/), a lock on it that
// one game at a time holds for as long as it runs, and small texts read
// whole and written whole. POSIX alone: open, rename, fsync, fcntl's locks,
// which the system drops when the process ends, however it ends, so that a
// lock is never left behind by a game that was killed.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace guts::statefiles {

// The folder the game's files are kept in: XDG_STATE_HOME/guts where that
// is an absolute path, else HOME/.local/state/guts; none without either.
std::optional<std::string> folder();

// What became of taking the folder's lock.
enum class locking { held, taken, failed };

// Makes the folder (and those above it) where it is missing, then takes the
// lock of its file "lock", held until the process ends; taken when another
// process holds it. On failure errno says why.
locking lockfolder(const std::string& path);

// A file read whole: absent (no such file), a text, or bad (not a regular
// file, unreadable, or longer than the most asked for).
struct readout {
  enum class kind { absent, text, bad } is = kind::absent;
  std::string text;
};
readout readwhole(const std::string& path, std::size_t most);

// Puts the text in place of the file's, whole or not at all: written to a
// file beside it, flushed to the disk, then renamed over it, the folder
// flushed too. The signals that end the game wait meanwhile, so that none
// cuts a write short. 0, or the error number of the step that failed, the
// file as it was.
int replace(const std::string& path, std::string_view text);

// Renames the file, whatever it is, to its name with "-set-aside-" and that
// time (UTC, 20270104T180401Z) after it, and a number after that where such
// a file is there already: the new path, or none with errno set.
std::optional<std::string> setaside(const std::string& path, std::time_t when);

// Removes the file: 0 (also when there was none), or the error number.
int removefile(const std::string& path);

// Holds the second lock of the folder, that of its records, for as long as
// it lives: every process that reads and writes them waits its turn.
class recordslock {
 public:
  recordslock();
  ~recordslock();
  recordslock(const recordslock&) = delete;
  recordslock& operator=(const recordslock&) = delete;
};

}  // namespace guts::statefiles
