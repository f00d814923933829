#pragma once
// The command line: parses the arguments, runs one subcommand, and returns its exit code.
#include <ostream>

#include "cli/Columns.h"

namespace flashwright::cli {

/// The widths of this program's own standard output and error.
[[nodiscard]] Columns StandardColumns();

/// Runs flashwright-cli with `argv`, writing to `out` and `err`; returns the exit code:
/// 0 done, 1 refused, 2 wrong usage, 3 a failed file step; 128 + N when signal N stopped a
/// program it ran (MAME), after which the caller ends by that signal.
int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err, Columns columns = {});

}  // namespace flashwright::cli
