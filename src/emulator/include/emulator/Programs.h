#pragma once
// Other programs the front ends start (MAME), and what they need to know of the system
// to find and show them: one implementation per system, chosen by the build.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flashwright::emulator {

/// The first program called `name` (on Windows, `name`.exe) in a folder of the search
/// path, else `fallback` when it is a program; nothing when neither is. Only absolute
/// folders count: a relative one would depend on where the command is run.
[[nodiscard]] std::optional<std::string> FindProgram(const std::string& name, const std::string& fallback = {});

/// Where MAME is: "mame" on the search path, else where the system's own package puts it.
[[nodiscard]] std::optional<std::string> FindMame();
/// What to do when MAME is not found, in a sentence: where it was looked for and how to get it.
[[nodiscard]] std::string NoMameAdvice();
/// The folders where the MAME at `mame` may keep its catalogues, one folder a language:
/// beside the program, and where the system's own package puts them.
[[nodiscard]] std::vector<std::string> MameCatalogueFolders(const std::string& mame);

/// Where a program's standard streams go: files, by path. An empty path shares the command
/// line's own stream; where output and errors name one file, both go into it.
struct Streams {
  std::string input, output, error;
};

/// This program was told to stop (SIGINT, SIGTERM or SIGHUP; on Windows Ctrl+C, Ctrl+Break
/// or its console closed) while a program it started ran: that one was told too and then
/// ended, with everything it had started. What is left to do is this program's own ending.
struct ProgramStopped {
  int signal;  ///< the signal's number, as POSIX numbers them
};

/// What this program says when it was told to stop by `signal`, in the language spoken: "stopped
/// by SIGINT, and the program it ran with it".
[[nodiscard]] std::string StoppedBy(int signal);

/// Runs `argv` in `folder` with `extraEnvironment` ("NAME=value") added, and waits for it.
/// Its exit status, or -1 when it did not exit. Throws IoFailure when it cannot be started.
/// The program and whatever it starts end with this one: they are a group of their own
/// (a process group on POSIX systems, a job on Windows), which a stop told to this program
/// is passed on to and which is killed after a short grace; ProgramStopped then leaves. It
/// also ends when this program is killed without a word: on Linux the system kills it once the
/// thread that started it is gone (which waits here for it meanwhile), on Windows with the job.
int RunProgram(const std::vector<std::string>& argv, const std::string& folder,
               const std::vector<std::string>& extraEnvironment, const Streams& streams = {});

/// A program started as RunProgram starts it, in a group of its own, but not waited for: it
/// runs beside this one until it ends by itself or is ended. It ends, with everything it
/// started, when this is destroyed, and when this program ends however it ends: on Linux the
/// system kills it once the thread that started it is gone, so a thread that lasts (the
/// window's own) starts it.
class StartedProgram {
 public:
  /// Starts `argv` in `folder` with `extraEnvironment` added. Throws IoFailure when it cannot
  /// be started.
  StartedProgram(const std::vector<std::string>& argv, const std::string& folder,
                 const std::vector<std::string>& extraEnvironment, const Streams& streams = {});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  /// Its exit status once it has ended (-1 when it did not exit); nothing while it runs.
  /// It never waits.
  [[nodiscard]] std::optional<int> Ended();
  /// Ends it and its group at once, and waits for it. The window waits meanwhile, so no
  /// grace is given: MAME told to stop at its first screen ran on for more than two seconds,
  /// and nothing it keeps in its private folder outlives the folder.
  void End() noexcept;

  /// What each system keeps of a program it started.
  struct Process;

 private:
  std::unique_ptr<Process> process_;
};

/// Why no window can be shown: no display is named, or the one named cannot be reached.
struct DisplayProblem {
  enum Kind { None, WaylandUnreachable, CannotOpen } kind = None;
  std::string display;  ///< the display named: ":7", "wayland-0"
};
/// Why no window can be shown; nothing when one can, or when that cannot be told.
[[nodiscard]] std::optional<DisplayProblem> MissingDisplay();

}  // namespace flashwright::emulator
