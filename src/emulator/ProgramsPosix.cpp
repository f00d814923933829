// Programs on POSIX systems: found on PATH, started in a process group of their own, which a
// stop told to this program is passed on to, and ended with this program however it ends.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "emulator/Programs.h"
#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "firmware/Paths.h"
#include "language/Catalogue.h"

extern char** environ;

namespace flashwright::emulator {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// How long a program told to stop has to end by itself before its group is killed.
constexpr long kGraceMilliseconds = 2000;

// The signals by which a user (Ctrl+C, a closed terminal) or a script (kill, timeout) stops a command.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kStopSignals) sigaddset(&set, signal);
  return set;
}

long long NowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// The child's exit status once it has ended; nothing while it runs.
std::optional<int> Reaped(pid_t child) {
  int status = 0;
  const pid_t reaped = ::waitpid(child, &status, WNOHANG);
  if (reaped == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Where SIGCHLD is ignored the system reaps the child itself, and its status is lost.
  if (reaped < 0 && errno == ECHILD) return -1;
  return std::nullopt;
}

// Waits up to `milliseconds` for one of `signals`: its number, or 0 when none came.
int AwaitSignal(const sigset_t& signals, long milliseconds) {
  const timespec tick{milliseconds / 1000, (milliseconds % 1000) * 1'000'000};
  siginfo_t info;
  const int signal = ::sigtimedwait(&signals, &info, &tick);
  return signal < 0 ? 0 : signal;
}

// Passes `signal` on to the child's group, gives it the grace to end, then kills the group,
// whatever in it is left.
void StopGroup(pid_t child, int signal, const sigset_t& watched) {
  ::kill(-child, signal);
  const long long deadline = NowMilliseconds() + kGraceMilliseconds;
  while (!Reaped(child) && NowMilliseconds() < deadline) AwaitSignal(watched, 50);
  ::kill(-child, SIGKILL);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

bool IsProgram(const std::string& path) {
  DiskInterface& disk = CurrentDisk();
  FileStatus status;
  return disk.Stat(path, status, true) == 0 && status.type == FileType::Regular && disk.MayRun(path);
}

}  // namespace

std::optional<std::string> FindProgram(const std::string& name, const std::string& fallback) {
  const std::string searchPath = Environment("PATH");
  for (std::size_t start = 0; start <= searchPath.size();) {
    std::size_t end = searchPath.find(':', start);
    if (end == std::string::npos) end = searchPath.size();
    const std::string folder = searchPath.substr(start, end - start);
    if (IsAbsolutePath(folder) && IsProgram(JoinPath(folder, name))) return JoinPath(folder, name);
    start = end + 1;
  }
  if (!fallback.empty() && IsProgram(fallback)) return fallback;
  return std::nullopt;
}

std::optional<std::string> FindMame() { return FindProgram("mame", "/usr/games/mame"); }

std::string NoMameAdvice() {
  return Tr(
      "MAME is not installed: install the Debian package mame (sudo apt-get install mame) to run an image in "
      "the emulator");
}

std::vector<std::string> MameCatalogueFolders(const std::string& mame) {
  return {JoinPath(FolderOf(mame), "language"), "/usr/share/games/mame/language"};
}

std::string StoppedBy(int signal) {
  const char* name = signal == SIGINT    ? "SIGINT"
                     : signal == SIGTERM ? "SIGTERM"
                     : signal == SIGHUP  ? "SIGHUP"
                                         : nullptr;
  // TRANSLATORS: {signal} is the name of the signal that stopped the program, "SIGINT".
  if (name != nullptr) return Format(Tr("stopped by {signal}, and the program it ran with it"), {{"signal", name}});
  // TRANSLATORS: {number} is a signal's number.
  return Format(Tr("stopped by signal {number}, and the program it ran with it"), {{"number", std::to_string(signal)}});
}

namespace {

// Sends the errno of the child's step that failed to the parent, and ends the child.
[[noreturn]] void ChildFailed(int report) {
  const int error = errno;
  (void)!::write(report, &error, sizeof error);
  ::_exit(127);
}

// The child's part of Spawn, between fork and exec: only calls that are safe there, on what
// the parent made ready. A failure is its errno, sent back through `report`.
[[noreturn]] void StartChild(pid_t parent, const std::vector<char*>& args, const std::vector<char*>& env,
                             const Streams& streams, const std::string& folder, const sigset_t& mask, int report) {
  const auto fail = [report] { ChildFailed(report); };
  // A group of its own, which a stop told to this program is passed on to; and an end with this
  // program, even one killed without a word (SIGKILL), which a group alone would not give.
  if (::setpgid(0, 0) != 0) fail();
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) fail();
  if (::getppid() != parent) ::_exit(127);  // this program ended before the line above
  // What this program ignores or handles otherwise is the default again for the child: an ignored
  // signal stays ignored across exec.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) ::signal(signal, SIG_DFL);
  ::sigprocmask(SIG_SETMASK, &mask, nullptr);
  const auto into = [&](int stream, const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (fd < 0 || ::dup2(fd, stream) < 0) fail();
  };
  if (!streams.input.empty()) into(0, streams.input, O_RDONLY);
  if (!streams.output.empty()) into(1, streams.output, O_WRONLY | O_CREAT | O_TRUNC);
  if (!streams.error.empty() && streams.error == streams.output) {
    if (::dup2(1, 2) < 0) fail();
  } else if (!streams.error.empty()) {
    into(2, streams.error, O_WRONLY | O_CREAT | O_TRUNC);
  }
  if (::chdir(folder.c_str()) != 0) fail();
  ::execve(args[0], args.data(), env.data());
  ChildFailed(report);
}

// Starts `argv` in `folder` in a process group of its own, with `mask` as its signal mask, the
// default actions of the stop signals and SIGXFSZ, and an end with the thread that started it;
// its process id. Throws IoFailure when it cannot start.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& folder,
            const std::vector<std::string>& extraEnvironment, const Streams& streams, const sigset_t& mask) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> environment(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> env;
  env.reserve(environment.size() + 1);
  for (std::string& entry : environment) env.push_back(entry.data());
  env.push_back(nullptr);
  // The child says why it could not start through a pipe that its exec closes.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) throw FailedStep(SystemErrorCode(errno), argv[0], IoStep::Open);

  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) StartChild(parent, args, env, streams, folder, mask, report[1]);
  const int forked = errno;
  ::close(report[1]);
  int error = child < 0 ? forked : 0;
  if (child > 0) {
    ssize_t got = 0;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    if (got != static_cast<ssize_t>(sizeof error)) error = 0;
    if (error != 0)
      while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
  }
  ::close(report[0]);
  if (error != 0) throw FailedStep(SystemErrorCode(error, argv[0], CurrentDisk()), argv[0], IoStep::Open);
  return child;
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv, const std::string& folder,
               const std::vector<std::string>& extraEnvironment, const Streams& streams) {
  // The stop signals and the child's end are waited for rather than handled, from before the
  // child starts, so that none comes between its start and the wait. The child gets the mask
  // as it was.
  const sigset_t stop = StopSignals();
  sigset_t watched = stop;
  sigaddset(&watched, SIGCHLD);
  sigset_t previous;
  ::pthread_sigmask(SIG_BLOCK, &watched, &previous);
  pid_t child = 0;
  try {
    child = Spawn(argv, folder, extraEnvironment, streams, previous);
  } catch (...) {
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    throw;
  }
  for (;;) {
    if (const std::optional<int> status = Reaped(child)) {
      ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
      return *status;
    }
    const int signal = AwaitSignal(watched, 200);
    if (signal != 0 && signal != SIGCHLD) {
      StopGroup(child, signal, watched);
      // The stop signals stay blocked: a second Ctrl+C waits until the caller has cleaned
      // up and ends this program by the first.
      throw ProgramStopped{signal};
    }
  }
}

struct StartedProgram::Process {
  pid_t id = 0;
  std::optional<int> status;
};

StartedProgram::StartedProgram(const std::vector<std::string>& argv, const std::string& folder,
                               const std::vector<std::string>& extraEnvironment, const Streams& streams)
    : process_(std::make_unique<Process>()) {
  // Nothing here waits for a signal: the program gets this one's mask as it is.
  sigset_t mask;
  ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  process_->id = Spawn(argv, folder, extraEnvironment, streams, mask);
}

StartedProgram::~StartedProgram() { End(); }

std::optional<int> StartedProgram::Ended() {
  if (!process_->status) process_->status = Reaped(process_->id);
  return process_->status;
}

void StartedProgram::End() noexcept {
  // Its whole group, and what it started may outlive it there.
  ::kill(-process_->id, SIGKILL);
  if (Ended()) return;
  int status = 0;
  while (::waitpid(process_->id, &status, 0) < 0 && errno == EINTR) {
  }
  process_->status = -1;
}

namespace {

// Whether an X server lets this user in at `display`, asked as MAME's own libraries will ask
// it; where libxcb cannot be loaded that cannot be told, and MAME will say what it finds.
bool OpensX(const std::string& display) {
  void* xcb = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (xcb == nullptr) return true;
  using Connect = void* (*)(const char*, int*);
  using Check = int (*)(void*);
  using Disconnect = void (*)(void*);
  const auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
  const auto hasError = reinterpret_cast<Check>(::dlsym(xcb, "xcb_connection_has_error"));
  const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
  bool opens = true;
  if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
    void* connection = connect(display.c_str(), nullptr);
    opens = hasError(connection) == 0;
    disconnect(connection);
  }
  ::dlclose(xcb);
  return opens;
}

// Whether a Wayland compositor listens at `display`: a socket in the runtime folder, or at
// the path itself when it is absolute.
bool ReachesWayland(const std::string& display) {
  const std::string path = IsAbsolutePath(display) ? display : JoinPath(Environment("XDG_RUNTIME_DIR"), display);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;
  const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return reached;
}

}  // namespace

std::optional<DisplayProblem> MissingDisplay() {
  const std::string x = Environment("DISPLAY"), wayland = Environment("WAYLAND_DISPLAY");
  if (x.empty() && wayland.empty()) return DisplayProblem{};
  // Either will do: MAME's SDL tries X first, then Wayland.
  if ((!x.empty() && OpensX(x)) || (!wayland.empty() && ReachesWayland(wayland))) return std::nullopt;
  return x.empty() ? DisplayProblem{DisplayProblem::WaylandUnreachable, wayland}
                   : DisplayProblem{DisplayProblem::CannotOpen, x};
}

}  // namespace flashwright::emulator
