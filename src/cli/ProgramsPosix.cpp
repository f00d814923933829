// Programs on POSIX systems: found on PATH, started with posix_spawn.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "cli/Programs.h"
#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "firmware/Paths.h"

// Looks for programs in the PATH folders and runs one as a child process with its streams, folder
// and environment set up. The file tests go through CurrentDisk(), while the child is started by
// the system directly. FindMame rests on FindProgram, and RunProgram waits for its child before it
// returns.
extern char** environ;

namespace flashwright::cli {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool IsProgram(const std::string& path) {
  DiskInterface& disk = CurrentDisk();
  FileStatus status;
  return disk.Stat(path, status, true) == 0 && status.type == FileType::Regular && disk.MayRun(path);
}

}  // namespace

std::optional<std::string> FindProgram(const std::string& name, const std::string& fallback) {
  const std::string searchPath = Environment("PATH");
  // The bound is inclusive so that the last folder, which no colon follows, ends the loop by
  // itself: "/a:/b" has size 5, giving starts 0 and 3, then 6 stops it.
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
  return "MAME is not installed: install the Debian package mame (sudo apt-get install mame) to run an image in "
         "the emulator";
}


int RunProgram(const std::vector<std::string>& argv, const std::string& folder,
               const std::vector<std::string>& extraEnvironment, const Streams& streams) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // The strings are all in place before pointers to them are taken, since a growing vector would
  // move them. The extra entries come first, so a lookup that stops at the first match finds them
  // before an inherited duplicate.
  std::vector<std::string> environment(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> env;
  env.reserve(environment.size() + 1);
  for (std::string& entry : environment) env.push_back(entry.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!streams.input.empty()) posix_spawn_file_actions_addopen(&actions, 0, streams.input.c_str(), O_RDONLY, 0);
  if (!streams.output.empty())
    posix_spawn_file_actions_addopen(&actions, 1, streams.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order they are added, so descriptor 1 is already the file when 2 is
  // duplicated from it. Both then share one write position, where two separate opens would
  // overwrite each other.
  if (!streams.error.empty() && streams.error == streams.output)
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  else if (!streams.error.empty())
    posix_spawn_file_actions_addopen(&actions, 2, streams.error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Added after the opens, so relative stream paths are resolved in the caller's folder and not in
  // `folder`.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  const int error = posix_spawn(&child, argv[0].c_str(), &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw FailedStep(SystemErrorCode(error, argv[0], CurrentDisk()), argv[0], IoStep::Open);
  int status = 0;
  // A signal handled here can interrupt the wait, which is then taken up again.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string MissingDisplay() {
  if (!Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty()) return {};
  return "there is no display";
}

}  // namespace flashwright::cli
