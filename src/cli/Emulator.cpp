/*
 * Runs MAME's gp32 machine on a copy of a firmware image, either without a display to get a
 * snapshot or in a window. The constructor lays out a private folder with the two rom files MAME
 * looks for, and both kinds of run then pass that folder's paths to one blocking spawn helper. A
 * headless run also writes a Lua script there and sends MAME's output to a log. Its success is
 * judged afterwards from the log and the saved PNG, not from the exit status.
 */
#include "cli/Emulator.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "firmware/Layout.h"

extern char** environ;

namespace flashwright::cli {
namespace {

namespace fs = std::filesystem;

// MAME's gp32 machine takes its flash from the system bios "157e" and insists on the
// programmable logic's file as well, which the emulation never reads: zeros will do.
constexpr const char* kFlashName = "gp32157e.bin";
constexpr const char* kLogicName = "x2c32.jed";
constexpr std::size_t kLogicSize = 15'291;
// Printed by the script and searched for in the log. It is pasted into a quoted Lua string, so it
// must hold no double quote or backslash.
constexpr const char* kDone = "flashwright: snapshot taken";

// Checks the machine's own clock, never the wall clock, and ends MAME itself: its own
// ending after a script is not to be trusted.
std::string Script(double seconds) {
  char target[64];
  std::snprintf(target, sizeof target, "%.6f", seconds);
  // The snapshot precedes the marker, so a marker in the log means the snapshot call has returned.
  return std::string("local target = ") + target + R"(
local done = false
local subscription
local function tick()
  if done or manager.machine.time:as_double() < target then return end
  done = true
  manager.machine.video:snapshot()
  print(")" + kDone + R"(")
  io.stdout:flush()
  os.exit(0)
end
if emu.add_machine_periodic_notifier then
  subscription = emu.add_machine_periodic_notifier(tick)
else
  emu.register_periodic(tick)
end
)";
}

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  ByteFile out = ByteFile::CreateForWriting(path);
  out.WriteAll(bytes);
  out.Close();
}

// Runs `argv` in `folder` with `extraEnvironment` added; its output and errors go to
// `output` when given. The exit status, or -1 when it did not exit.
int Spawn(const std::vector<std::string>& argv, const std::string& folder,
          const std::vector<std::string>& extraEnvironment, const std::string* output) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // The extra entries go first because getenv commonly returns the first match:
  // SDL_VIDEODRIVER=dummy then wins over an inherited SDL_VIDEODRIVER=x11.
  std::vector<std::string> environment(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> env;
  env.reserve(environment.size() + 1);
  // Pointers are taken only once the vector is full, since growing it could move the strings they
  // point into.
  for (std::string& entry : environment) env.push_back(entry.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output != nullptr) {
    posix_spawn_file_actions_addopen(&actions, 1, output->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Sharing one open file, and so one offset, keeps output and errors from overwriting each
    // other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  // Actions run in the order added, so the log is opened before the folder changes.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  const int error = posix_spawn(&child, argv[0].c_str(), &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number instead of setting errno.
  if (error != 0) throw IoFailure(SystemErrorCode(error, argv[0]), argv[0], IoStep::Open);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives at most 65,536 bytes, and an empty text when the file cannot be opened.
std::string ReadText(const std::string& path) {
  std::string text;
  if (auto file = ByteFile::TryOpenForReading(path)) {
    std::vector<std::uint8_t> buffer(1 << 16);
    const auto read = file->ReadUpTo(buffer);
    text.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(read.count));
  }
  return text;
}

bool Executable(const std::string& path) {
  struct stat info {};
  // A folder can pass the X_OK test too, hence the check for a regular file.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> FindMame(const std::string& searchPath, const std::string& fallback) {
  // For "/usr/bin:/opt", start goes 0, 9, then 14, past the size of 13, which ends the loop.
  for (std::size_t start = 0; start <= searchPath.size();) {
    std::size_t end = searchPath.find(':', start);
    if (end == std::string::npos) end = searchPath.size();
    const std::string dir = searchPath.substr(start, end - start);
    // Only absolute folders: a relative one would depend on where the command is run.
    if (!dir.empty() && dir.front() == '/' && Executable(dir + "/mame")) return dir + "/mame";
    start = end + 1;
  }
  if (!fallback.empty() && Executable(fallback)) return fallback;
  return std::nullopt;
}

EmulatorFolder::EmulatorFolder(const std::string& image) {
  // RunHeadless walks snap even when MAME saved nothing, and the iterator throws if the folder is
  // absent.
  for (const char* sub : {"roms/gp32", "cfg", "nvram", "snap"}) fs::create_directories(folder_ + "/" + sub);

  ByteFile in = ByteFile::OpenForReading(image);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(FirmwareImageSize));
  const auto read = in.ReadUpTo(bytes);
  // A short image throws before either rom file is written; bytes beyond FirmwareImageSize are
  // left out.
  if (read.count < bytes.size()) throw IoFailure(read.failure, image, IoStep::Read);
  in.Close();
  WriteFile(folder_ + "/roms/gp32/" + kFlashName, bytes);
  WriteFile(folder_ + "/roms/gp32/" + kLogicName, std::vector<std::uint8_t>(kLogicSize));
}

EmulatorRun EmulatorFolder::RunHeadless(const std::string& mame, double seconds) const {
  const std::string script = folder_ + "/snapshot.lua";
  const std::string text = Script(seconds);
  WriteFile(script, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  const std::string log = folder_ + "/mame.log";
  char limit[32];
  // A backstop if the script never ends the run: 2.9 seconds truncates to 2 and gives a limit of
  // 32.
  std::snprintf(limit, sizeof limit, "%d", static_cast<int>(seconds) + 30);
  Spawn({mame, "gp32", "-bios", "157e", "-noreadconfig", "-rompath", folder_ + "/roms", "-video", "none", "-sound",
         "none", "-nothrottle", "-skip_gameinfo", "-seconds_to_run", limit, "-cfg_directory", folder_ + "/cfg",
         "-nvram_directory", folder_ + "/nvram", "-snapshot_directory", folder_ + "/snap", "-autoboot_script", script},
        folder_, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, &log);
  EmulatorRun run;
  run.log = ReadText(log);
  // The walk is recursive because MAME by default saves snapshots in a subfolder named after the
  // machine.
  for (const auto& entry : fs::recursive_directory_iterator(folder_ + "/snap"))
    if (entry.is_regular_file() && entry.path().extension() == ".png") run.snapshotPath = entry.path().string();
  run.finished = run.log.find(kDone) != std::string::npos && !run.snapshotPath.empty();
  return run;
}

// With no log given, MAME keeps the caller's own input and output streams.
int EmulatorFolder::RunInWindow(const std::string& mame) const {
  return Spawn({mame, "gp32", "-bios", "157e", "-noreadconfig", "-rompath", folder_ + "/roms", "-skip_gameinfo",
                "-cfg_directory", folder_ + "/cfg", "-nvram_directory", folder_ + "/nvram", "-snapshot_directory",
                folder_ + "/snap"},
               folder_, {}, nullptr);
}

}  // namespace flashwright::cli
