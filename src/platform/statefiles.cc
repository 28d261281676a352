#include "platform/statefiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/writeall.h"

namespace guts::statefiles {
namespace {

// The lock file, open for the process's life: closing any descriptor of it
// would drop the locks, so it is opened once.
int lockfd = -1;

// The lock file's bytes: the first is the game's, the second the records'.
constexpr off_t gamebyte = 0, recordsbyte = 1;

bool lockbyte(short type, off_t at, bool wait) {
  struct flock l {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = at;
  l.l_len = 1;
  for (;;) {
    if (fcntl(lockfd, wait ? F_SETLKW : F_SETLK, &l) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// Makes the folder and each one above it that is missing, for the user alone.
bool makefolders(const std::string& path) {
  for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    const std::string part = path.substr(0, at);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  struct stat s {};
  if (stat(path.c_str(), &s) != 0) return false;
  if (!S_ISDIR(s.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

std::string parentof(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The signals that end the game held off for as long as it lives.
class endingsheld {
 public:
  endingsheld() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &before_);
  }
  ~endingsheld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  endingsheld(const endingsheld&) = delete;
  endingsheld& operator=(const endingsheld&) = delete;

 private:
  sigset_t before_;
};

// Writes the new file and flushes it: 0 or the error number.
int writenew(const std::string& path, std::string_view text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int error = 0;
  if (!writeall(fd, text) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

std::optional<std::string> folder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/guts";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state/guts";
  return std::nullopt;
}

locking lockfolder(const std::string& path) {
  if (!makefolders(path)) return locking::failed;
  lockfd = open((path + "/lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lockfd < 0) return locking::failed;
  if (lockbyte(F_WRLCK, gamebyte, false)) return locking::held;
  if (errno == EACCES || errno == EAGAIN) return locking::taken;
  const int error = errno;
  close(lockfd);
  lockfd = -1;
  errno = error;
  return locking::failed;
}

readout readwhole(const std::string& path, std::size_t most) {
  readout r;
  // Without waiting: a FIFO or a device put in the file's place must not
  // hold the game up.
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    r.is = errno == ENOENT ? readout::kind::absent : readout::kind::bad;
    return r;
  }
  struct stat s {};
  r.is = readout::kind::bad;
  if (fstat(fd, &s) == 0 && S_ISREG(s.st_mode)) {
    std::array<char, 4096> buffer{};
    for (;;) {
      const ssize_t n = read(fd, buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || r.text.size() + static_cast<std::size_t>(n) > most) {
        if (n == 0) r.is = readout::kind::text;
        break;
      }
      r.text.append(buffer.data(), static_cast<std::size_t>(n));
    }
  }
  close(fd);
  if (r.is == readout::kind::bad) r.text.clear();
  return r;
}

int replace(const std::string& path, std::string_view text) {
  const endingsheld held;
  const std::string fresh = path + ".new";
  if (const int error = writenew(fresh, text)) {
    unlink(fresh.c_str());
    return error;
  }
  if (rename(fresh.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(fresh.c_str());
    return error;
  }
  // The rename itself reaches the disk with the folder.
  const int dir = open(parentof(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return 0;
}

std::optional<std::string> setaside(const std::string& path, std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  std::array<char, 32> stamp{};
  strftime(stamp.data(), stamp.size(), "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = path + "-set-aside-" + stamp.data();
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    struct stat s {};
    if (lstat(aside.c_str(), &s) == 0) continue;
    if (errno != ENOENT) return std::nullopt;
    if (rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
  }
  errno = EEXIST;
  return std::nullopt;
}

int removefile(const std::string& path) {
  const endingsheld held;
  return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

recordslock::recordslock() {
  if (lockfd >= 0) lockbyte(F_WRLCK, recordsbyte, true);
}

recordslock::~recordslock() {
  if (lockfd >= 0) lockbyte(F_UNLCK, recordsbyte, false);
}

}  // namespace guts::statefiles
