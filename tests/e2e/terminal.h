// A program run in a pseudo-terminal of a chosen size, its output read
// through a real terminal emulator (libvterm), so that tests see the screen
// a user would see: the text, colour and boldness of every cell. Keys are
// typed into the terminal, and every wait is bounded by a timeout. The
// program runs as under a shell with job control: in a process group of its
// own in the terminal's foreground, so that Ctrl-Z stops it, with a parent
// in the terminal's session that passes a hangup on to it and, as a shell's
// fg and bg do, hands the foreground to its own group and back. Or it leads
// the session itself, as under `tmux new-session guts` or `ssh -t`, where
// nobody can continue a stop and the system discards it.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace guts::e2e {

using std::chrono::milliseconds;

// The environment of this process with the settings given as NAME=value put
// over it; of two settings of one name the later wins, and a NAME alone
// without "=value" unsets it.
std::vector<std::string> environmentwith(const std::vector<std::string>& settings);

// Pointers to the strings' bytes, ended by a null one, as execve wants.
std::vector<char*> pointers(std::vector<std::string>& strings);

// For the child of a fork, just before its exec: faketime names its shared
// memory and semaphore after the pid of the process it starts in, and a
// process killed by a signal leaves them behind. A later process given the
// same pid would find them and end at once with status 1, so they go first;
// this process holds that pid now, so whoever made them is gone.
void clearfaketime();

// How the program is started, beyond its arguments and environment.
struct launch {
  // The program leads the terminal's session, with no parent in it.
  bool leader = false;
  // Started in the background, as by `guts &`: the session's parent keeps
  // the foreground.
  bool background = false;
  // Signals ignored when it starts, as nohup ignores SIGHUP.
  std::vector<int> ignoring;
  // Standard output to this file, or standard input from it, in place of
  // the terminal; empty for the terminal.
  std::string output;
  std::string input;
  // Changes the terminal's settings before the program starts, as stty would.
  std::function<void(termios&)> stty;
  // The terminal reports no size (0x0), as a serial console's may.
  bool nosize = false;
  // The session's parent stays when the terminal hangs up, and neither
  // passes the hangup on nor wakes the program: a wrapper, or a shell that
  // ignores SIGHUP.
  bool deaf = false;
};

// One cell of the screen.
struct cell {
  std::string text;     // the character shown, as UTF-8; a blank for an empty cell
  int width = 1;        // the columns the character takes
  int colour = -1;      // the foreground's palette index 0 to 255; -1 the default or RGB
  int background = -1;  // the same for the background
  bool bold = false;
};

class terminal {
 public:
  terminal(int rows = 25, int columns = 80);
  ~terminal();
  terminal(const terminal&) = delete;
  terminal& operator=(const terminal&) = delete;

  // Runs argv[0] (a full path) with the environment of this process plus
  // the settings given as NAME=value, which win over inherited ones.
  void start(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {},
             const launch& how = {});

  // Types the keys into the terminal, as a user would.
  void type(std::string_view keys);
  // Types the end-of-file key (^D) of a fresh line.
  void endinput() { type("\x04"); }
  // Closes the terminal's master side: the program loses its terminal, and
  // the session's parent passes the SIGHUP on to it, as a shell does.
  void hangup();
  // Changes the window size; the program receives SIGWINCH.
  void resize(int rows, int columns);
  // Sends the program a signal.
  void signal(int sig);
  // Shows bytes on the screen as if another program, a shell, wrote them.
  void show(std::string_view bytes);
  // Hands the terminal's foreground to the session's parent, as a shell
  // takes it back when its job stops, or back to the program, as fg does;
  // returns once it is done. Not for a program that leads its session.
  void foreground(bool program);
  // Sets the terminal's settings, as a shell puts back its own.
  void setsettings(const termios& t);

  // The terminal's settings before the program started, and now.
  termios found() const { return found_; }
  termios settings() const;
  // The program's state from the kernel's process table: 'T' while stopped,
  // 'S' while it sleeps; 0 once it has gone.
  char state() const;
  // How many bytes the program has read so far, from its terminal or any
  // file (the kernel's count); 0 once it has gone. A wait for this to grow
  // after keys are typed is a wait for the program to have taken them.
  std::uint64_t bytesread() const;

  // Reads output until the text stands within one row somewhere on the
  // screen, or on the row given (from 1). False on timeout, or as soon as
  // the program has ended or its side has closed without it.
  bool waitfor(std::string_view text, milliseconds timeout = defaulttimeout);
  bool waitforrow(int row, std::string_view text, milliseconds timeout = defaulttimeout);
  // Reads output until the program has ended. Its exit status, 128 + the
  // signal for a program killed by a signal, or nothing on timeout.
  std::optional<int> waitexit(milliseconds timeout = defaulttimeout);
  // Reads whatever output comes within the time given.
  void settle(milliseconds time);
  // Reads output until done() holds. False on timeout, or once the program
  // has ended without it.
  bool waituntil(const std::function<bool()>& done, milliseconds timeout = defaulttimeout);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // Rows and columns count from 1.
  cell at(int row, int column) const;
  std::string row(int row) const;      // the text of a row, trailing blanks dropped
  std::string fullrow(int row) const;  // the same with every column
  // The text of length columns from that column on.
  std::string text(int row, int column, int length) const;
  std::string screen() const;  // every row trimmed, each followed by a line feed
  // Where the cursor stands: row and column from 1.
  std::pair<int, int> cursor() const;
  // The colours and boldness that text written now would get.
  cell pen() const;
  // Whether the cursor shows.
  bool cursorvisible() const { return cursorvisible_; }
  // How many rows have scrolled off the top of the screen.
  int scrolled() const { return scrolled_; }
  // Every byte the program has written so far.
  const std::string& transcript() const { return transcript_; }

  static constexpr milliseconds defaulttimeout{15000};

 private:
  enum class flow { data, idle, closed };
  // Feeds output that arrives within the timeout into the emulator; closed
  // once the program's side is shut and read dry.
  flow pump(milliseconds timeout);
  // Reads every byte that is already there.
  void drain();
  bool reap(bool block);

  int rows_, columns_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  pid_t child_ = -1;  // the session's parent, whose exit status is the program's
  pid_t game_ = -1;   // the program
  int control_ = -1;  // commands to the session's parent, its answers on the same socket
  termios found_{};
  int scrolled_ = 0;
  bool cursorvisible_ = true;
  std::optional<int> status_;
  std::string transcript_;
};

}  // namespace guts::e2e
