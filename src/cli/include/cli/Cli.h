#pragma once
// The command line: parses the arguments, runs one subcommand, and returns its exit code.
#include <cstddef>
#include <ostream>

namespace flashwright::cli {

/// How wide a line for people may be where it goes to no terminal: a console's 80 columns.
inline constexpr std::size_t kColumns = 80;

/// How wide the lines for people (help, reports, tables) may be on each stream: the width of
/// its terminal, or kColumns where it is none. Diagnostics are one line whatever the width.
struct Columns {
  std::size_t out = kColumns;
  std::size_t err = kColumns;
};

/// The widths of this program's own standard output and error.
[[nodiscard]] Columns StandardColumns();

/// Runs flashwright-cli with `argv`, writing to `out` and `err`; returns the exit code:
/// 0 done, 1 refused, 2 wrong usage, 3 a failed file step; 128 + N when signal N stopped a
/// program it ran (MAME), after which the caller ends by that signal.
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err, Columns columns = {});

}  // namespace flashwright::cli
