#include "e2e/pipes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "e2e/terminal.h"

namespace guts::e2e {
namespace {

using steady = std::chrono::steady_clock;

// A file in memory holding the input, read from its start.
int inputfile(std::string_view input) {
  const int fd = memfd_create("guts-input", MFD_CLOEXEC);
  EXPECT_GE(fd, 0) << std::strerror(errno);
  std::size_t done = 0;
  while (done < input.size()) {
    const ssize_t n = write(fd, input.data() + done, input.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  EXPECT_EQ(done, input.size());
  lseek(fd, 0, SEEK_SET);
  return fd;
}

int statusof(int wstatus) {
  if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
  return -1;
}

// The high-water mark of a process's resident set, in kilobytes; 0 once it
// has ended.
long highwater(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  return 0;
}

// The processor time a process has used so far, user and system, in
// milliseconds; -1 once it has ended.
long cputime(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  // The fields after the command's name, which ends with the last ')'.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i >= 14) ticks += std::atol(field.c_str());
  return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

// How many of the game's questions the output holds.
std::size_t questions(std::string_view output) {
  std::size_t count = 0;
  for (std::string_view q :
       {"Please enter your first name:", "Another card (y,N)?", "Another hand? (Y,N):"})
    for (std::size_t at = output.find(q); at != std::string_view::npos; at = output.find(q, at + 1))
      ++count;
  return count;
}

long since(steady::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(steady::now() - start).count());
}

void closefd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

piped runthroughpipes(std::string_view input, const pipesetup& setup) {
  // A game that ends before its input is all written must not take the
  // tests down with SIGPIPE; the game's own disposition is set below, and
  // the tests' is put back afterwards, for games started otherwise.
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &before);
  int in[2] = {-1, -1}, out[2] = {-1, -1};
  int source = -1;
  if (setup.in == feed::file) {
    source = inputfile(input);
  } else {
    EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
    source = in[0];
  }
  EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
  if (setup.slowly) fcntl(out[0], F_SETPIPE_SZ, 4096);
  int reader = out[0];
  // A reader that wants nothing is gone before the game's first byte.
  if (setup.readfirst == 0) closefd(reader);
  std::vector<std::string> settings = fakedclock(setup.time);
  // After what the sanitizer presets ask for: the last setting stands.
  if (!setup.leakcheck)
    for (std::string& s : settings)
      if (s.starts_with("ASAN_OPTIONS=")) s += ":detect_leaks=0";
  if (setup.shortwrites)
    settings.push_back(std::string("LD_PRELOAD=") + GUTS_FAKETIME_LIBRARY + " " +
                       GUTS_SHORTWRITES_LIBRARY);
  settings.insert(settings.end(), setup.environment.begin(), setup.environment.end());
  std::vector<std::string> env = environmentwith(settings);
  std::vector<char*> envp = pointers(env);
  std::vector<std::string> args = {GUTS_BINARY};
  args.insert(args.end(), setup.options.begin(), setup.options.end());
  std::vector<char*> argv = pointers(args);
  // Closed by the exec: from then on the process's memory is the game's.
  int started[2] = {-1, -1};
  EXPECT_EQ(pipe2(started, O_CLOEXEC), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, setup.ignorepipe ? SIG_IGN : SIG_DFL);
    dup2(source, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    if (setup.nonblocking) fcntl(STDOUT_FILENO, F_SETFL, O_NONBLOCK);
    if (setup.nonblockinginput) fcntl(STDIN_FILENO, F_SETFL, O_NONBLOCK);
    clearfaketime();
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(source);
  close(out[1]);
  close(started[1]);
  char ignored = 0;
  while (read(started[0], &ignored, 1) < 0 && errno == EINTR) {
  }
  close(started[0]);
  int writer = in[1];
  if (writer >= 0) fcntl(writer, F_SETFL, O_NONBLOCK);
  if (input.empty()) closefd(writer);

  piped run;
  std::size_t offset = 0;
  std::array<char, 65536> buffer{};
  // Takes what the game wrote, and closes the reader once it has enough.
  auto take = [&] {
    // Slowly: not at all for half a second, long enough for the game to
    // fill the pipe, then a few hundred bytes a millisecond apart.
    if (setup.slowly && run.output.empty()) {
      const long cpu = cputime(pid);
      const steady::time_point start = steady::now();
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      run.waitcpu += cputime(pid) - cpu;
      run.waitwall += since(start);
    } else if (setup.slowly) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const ssize_t n = read(reader, buffer.data(), setup.slowly ? 300 : buffer.size());
    if (n <= 0) {
      closefd(reader);
      return;
    }
    run.output.append(buffer.data(), static_cast<std::size_t>(n));
    if (run.output.size() >= setup.readfirst) {
      run.output.resize(setup.readfirst);
      closefd(reader);
    }
  };
  // Into a game that does not block on its input, a line at a time, each
  // a while after its question is out.
  std::size_t answered = 0;
  bool holding = false;  // an answer held back since asked
  steady::time_point asked;
  long askedcpu = 0;
  auto give = [&] {
    std::size_t length = input.size() - offset;
    const std::size_t end = input.find('\n', offset);
    if (setup.nonblockinginput && end != std::string_view::npos) length = end + 1 - offset;
    const ssize_t n = write(writer, input.data() + offset, length);
    if (n < 0) {
      if (errno != EAGAIN && errno != EINTR) closefd(writer);
      return;
    }
    ++answered;
    if (holding) {
      run.waitcpu += cputime(pid) - askedcpu;
      run.waitwall += since(asked);
      holding = false;
    }
    offset += static_cast<std::size_t>(n);
    if (offset == input.size()) {
      if (setup.endless) {
        offset = 0;
      } else {
        closefd(writer);
      }
    }
  };

  const steady::time_point deadline = steady::now() + setup.deadline;
  int wstatus = 0;
  bool reaped = false;
  while (!reaped && steady::now() < deadline) {
    std::array<pollfd, 2> fds{};
    nfds_t n = 0;
    bool due = writer >= 0;
    if (due && setup.nonblockinginput) {
      due = answered < questions(run.output);
      if (due && !holding) {
        holding = true;
        asked = steady::now();
        askedcpu = cputime(pid);
      }
      due = due && steady::now() - asked >= std::chrono::milliseconds(200);
    }
    if (due) fds[n++] = {writer, POLLOUT, 0};
    if (reader >= 0) fds[n++] = {reader, POLLIN, 0};
    if (poll(fds.data(), n, 20) > 0) {
      for (nfds_t i = 0; i < n; ++i) {
        if (fds[i].revents == 0) continue;
        if (fds[i].fd == writer) {
          if ((fds[i].revents & POLLOUT) != 0) {
            give();
          } else {
            closefd(writer);
          }
        } else if (fds[i].fd == reader) {
          take();
        }
      }
    }
    run.peakkb = std::max(run.peakkb, highwater(pid));
    reaped = wait4(pid, &wstatus, WNOHANG, nullptr) == pid;
  }
  if (reaped) {
    run.status = statusof(wstatus);
  } else {
    kill(pid, SIGKILL);
    waitpid(pid, &wstatus, 0);
    ADD_FAILURE() << "the game was still running after " << setup.deadline.count()
                  << " ms, and was killed";
  }
  // What the game wrote before it ended.
  while (reader >= 0) take();
  closefd(writer);
  sigaction(SIGPIPE, &before, nullptr);
  return run;
}

std::string throughpipes(const std::string& input) {
  pipesetup setup;
  setup.time = carefultime;
  const piped run = runthroughpipes(input, setup);
  EXPECT_EQ(run.status, 0);
  return run.output;
}

}  // namespace guts::e2e
