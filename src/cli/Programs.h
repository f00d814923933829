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

/// Runs `argv` in `folder` with `extraEnvironment` ("NAME=value") added, and waits for it.
/// With a `log` path, its output and errors go to that file and its input is empty;
/// otherwise it shares the command line's. Its exit status, or -1 when it did not exit.
/// Throws IoFailure when it cannot be started.
int RunProgram(const std::vector<std::string>& argv, const std::string& folder,
               const std::vector<std::string>& extraEnvironment, const std::string& log = {});

/// Why no window can be shown (no display to connect to), in a few words; empty when one can.
[[nodiscard]] std::string MissingDisplay();

}  // namespace flashwright::cli
