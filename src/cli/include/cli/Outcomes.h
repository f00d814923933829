#pragma once
// How a command can end, besides the refusals of the core's operations: one kind each,
// with the name scripts see in the JSON and the exit code, in one table.
#include <span>
#include <string_view>

#include "firmware/Operations.h"

namespace flashwright::cli {

/// The program's exit codes.
enum ExitCode : int { ExitDone = 0, ExitRefused = 1, ExitUsage = 2, ExitIoFailure = 3 };

/// The command line's own ways to end. A refusal of an operation (OutcomeKind) ends with
/// exit 1 and the core's name for it.
enum class CliOutcome {
  Done,            ///< the job is complete
  StandInBios,     ///< a slot holds the stand-in built into the program and none was allowed
  BlankBios,       ///< a bios to import is all zeros or all 0xFF, and --force was not given
  NoSuchBlock,     ///< a block asked for by its number is not there or not offered
  NotAFolder,      ///< the folder to write into is a file
  Terminal,        ///< an image would go to a terminal
  NoEmulator,      ///< MAME is not installed
  NoDisplay,       ///< MAME's window needs a display
  EmulatorFailed,  ///< MAME ran but took no snapshot
  NoFile,          ///< no file of the user's fills the slot to remove
  NoFolder,        ///< the user has no folder for bios files
  Error,           ///< anything else that stops a command
  IoFailure,       ///< a file could not be read or written
  Usage,           ///< the command line is wrong
};

/// The name a script sees: "done", "stand-in-bios", ...
[[nodiscard]] std::string_view OutcomeName(CliOutcome outcome);
/// The exit code it ends with.
[[nodiscard]] int ExitCodeOf(CliOutcome outcome);
/// Every kind of the command line, in the order of the table.
[[nodiscard]] std::span<const CliOutcome> CliOutcomes();

}  // namespace flashwright::cli
