#include "app/keptfile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "app/keeping.h"
#include "app/query.h"
#include "cards/rules.h"
#include "platform/reader.h"
#include "platform/standardout.h"
#include "platform/statefiles.h"
#include "round/round.h"
#include "state/game.h"
#include "state/kept.h"
#include "table/money.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// The folder, whether this game holds its lock, and whether keeping it
// failed; the keeper's functions have no other way to them.
std::string where;
bool mine = false;
bool failed = false;
// The folder's records can be read and written: it was made and its lock
// file opened, the lock of the game taken by this game or another.
bool recordable = false;
// The file holds this game: it came back from there or was kept there.
bool holds = false;
std::vector<std::string> notes;
std::optional<records> tally;  // after a game counted

std::string path(std::string_view name) {
  return where + "/" + std::string(name);
}

void note(const std::string& line) {
  notes.push_back("guts: " + line + "\n");
}

// Whether this game keeps itself there.
bool usable() {
  return mine && !failed;
}

// The game plays on unkept from here, said once; the file stays as it was.
void cannotkeep(int error) {
  if (failed) return;
  failed = true;
  note("the game could not be kept in " + printable(where) + " (" + std::strerror(error) +
       "): it played on unkept.");
}

std::optional<std::string> kepttext() {
  if (!usable()) return std::nullopt;
  const statefiles::readout r = statefiles::readwhole(path("game"), kept::longest);
  if (r.is == statefiles::readout::kind::absent) return std::nullopt;
  // A file that cannot be read is no game's text, and is set aside.
  holds = true;
  return r.text;
}

void keep(std::string_view text) {
  if (!usable()) return;
  if (const int error = statefiles::replace(path("game"), text)) {
    cannotkeep(error);
  } else {
    holds = true;
  }
}

// Renames the file out of the way, whatever it holds: the new path, or none
// when the folder refuses, said.
std::optional<std::string> moveaside(std::string_view name) {
  std::optional<std::string> aside = statefiles::setaside(path(name), std::time(nullptr));
  if (!aside) cannotkeep(errno);
  return aside;
}

void setaside() {
  if (!usable()) return;
  holds = false;
  if (const std::optional<std::string> aside = moveaside("game")) {
    note("the game kept in " + printable(path("game")) + " could not be read: it is set aside as " +
         printable(*aside) + ", and a new game began.");
  }
}

// Also after a failure: a game over for good never comes back.
void forget() {
  if (!mine) return;
  holds = false;
  if (const int error = statefiles::removefile(path("game"))) cannotkeep(error);
}

void playing(const settings&) {}

constexpr keeper files = {kepttext, keep, setaside, forget, playing};

// The folder made and locked: false when the game cannot be kept at all.
void takefolder() {
  const std::optional<std::string> found = statefiles::folder();
  if (!found) {
    failed = true;
    note("the game could not be kept: neither XDG_STATE_HOME nor HOME names a folder.");
    return;
  }
  where = *found;
  switch (statefiles::lockfolder(where)) {
    case statefiles::locking::held:
      mine = recordable = true;
      return;
    case statefiles::locking::taken:
      recordable = true;
      note("the game kept in " + printable(where) +
           " is played in another window: this one was not kept.");
      return;
    case statefiles::locking::failed:
      cannotkeep(errno);
      return;
  }
}

// The records kept: none when there are none, or when they cannot be read
// (bad: then set aside, said, by a caller that may write).
std::optional<records> readrecords(bool& bad) {
  const statefiles::readout r = statefiles::readwhole(path("records"), 256);
  bad = false;
  if (r.is == statefiles::readout::kind::absent) return std::nullopt;
  std::optional<records> read = decoderecords(r.text);
  bad = !read;
  return read;
}

// A game over for good, counted.
void count() {
  const statefiles::recordslock turn;
  bool bad = false;
  const std::optional<records> before = readrecords(bad);
  if (bad) {
    const std::optional<std::string> aside =
        statefiles::setaside(path("records"), std::time(nullptr));
    if (!aside) return;
    note("the records kept in " + printable(path("records")) +
         " could not be read: they are set aside as " + printable(*aside) + ", and counted anew.");
  }
  const records after = counted(before.value_or(records{}), roundnumber(),
                                std::int64_t{player[1].money} - rules::startingmoney);
  if (statefiles::replace(path("records"), encode(after)) == 0) tally = after;
}

// How a count is written: "+35", "-1,000", "even".
std::string signedcount(std::int64_t n) {
  if (n == 0) return "even";
  const auto size = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  return (n < 0 ? "-" : "+") + grouped(size);
}

std::string counting(std::int64_t n, std::string_view one, std::string_view many) {
  return grouped(static_cast<std::uint64_t>(n)) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string recordsline(const records& r) {
  return "Your records: " + counting(r.games, "game", "games") + " finished, " +
         counting(r.rounds, "round", "rounds") + " played; best finish " + signedcount(r.best) +
         ", worst " + signedcount(r.worst) + ".";
}

int playinfile(const invocation& run, timesource clock) {
  request asked{run.game, {}, run.named};
  for (std::size_t i = 0; i < optiontable.size(); ++i)
    if (optiontable[i].name == "glyphs") asked.named[i] = true;
  takefolder();
  const int status = playkept(asked, files, clock);
  if (roundnumber() == 0) return status;
  // Over for good: declined, or ended where another game holds the folder.
  // A game that could not be kept is not counted at its end of input: the
  // file it could not write still holds it as it was.
  if (declined() || !mine) {
    forget();
    if (recordable) count();
  }
  return status;
}

int aftergame(int status, bool shown, std::int32_t idle) {
  if (idled()) {
    note("no answer came for " + grouped(static_cast<std::uint64_t>(idle)) +
         (idle == 1 ? " second" : " seconds") + ": the game ended" +
         (holds && !failed ? ", kept in " + printable(where) : "") + ".");
  }
  if (tally && shown) gameout << recordsline(*tally) << "\n";
  gameout.flush();
  std::string said;
  for (const std::string& line : notes) said += line;
  tostandarderror(said);
  return failed && status == 0 ? writestatus : status;
}

int showrecords() {
  const std::optional<std::string> found = statefiles::folder();
  bool bad = false;
  std::optional<records> r;
  if (found) {
    where = *found;
    r = readrecords(bad);
  }
  if (bad) {
    tostandarderror("guts: the records kept in " + printable(path("records")) +
                    " cannot be read.\n");
    return writestatus;
  }
  gameout << (r ? recordsline(*r) : std::string("No records are kept yet.")) << "\n";
  return 0;
}

}  // namespace guts
