#pragma once
// Other programs the command line starts (MAME), and what it needs to know of the system
// to find and show them: one implementation per system, chosen by the build.
#include <optional>
#include <string>
#include <vector>

namespace flashwright::cli {

/// The first program called `name` (on Windows, `name`.exe) in a folder of the search
/// path, else `fallback` when it is a program; nothing when neither is. Only absolute
/// folders count: a relative one would depend on where the command is run.
[[nodiscard]] std::optional<std::string> FindProgram(const std::string& name, const std::string& fallback = {});

/// Where MAME is: "mame" on the search path, else where the system's own package puts it.
[[nodiscard]] std::optional<std::string> FindMame();
/// What to do when MAME is not found, in a sentence: where it was looked for and how to get it.
[[nodiscard]] std::string NoMameAdvice();

/// Where a program's standard streams go: files, by path. An empty path shares the command
/// line's own stream; where output and errors name one file, both go into it.
struct Streams {
  std::string input, output, error;
};

/// Runs `argv` in `folder` with `extraEnvironment` ("NAME=value") added, and waits for it.
/// Its exit status, or -1 when it did not exit. Throws IoFailure when it cannot be started.
int RunProgram(const std::vector<std::string>& argv, const std::string& folder,
               const std::vector<std::string>& extraEnvironment, const Streams& streams = {});

/// Why no window can be shown (no display to connect to), in a few words; empty when one can.
[[nodiscard]] std::string MissingDisplay();

}  // namespace flashwright::cli
