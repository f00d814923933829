#pragma once
// MAME's gp32 machine, run on an image from a private folder: the one place that knows
// MAME's file names, options and Lua.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "firmware/Folders.h"

namespace flashwright::cli {

/// Where MAME is: "mame" on the search path, else Debian's /usr/games/mame.
[[nodiscard]] std::optional<std::string> FindMame();

/// What a run without a display left.
struct EmulatorRun {
  std::string log;           ///< what MAME and the script printed
  std::string snapshotPath;  ///< a PNG MAME saved, inside the private folder; empty when none
};

/// A private temporary folder holding an image as the gp32's flash, removed with it.
class EmulatorFolder {
 public:
  /// Copies in the 524,288 bytes of an image. Throws IoFailure.
  explicit EmulatorFolder(std::span<const std::uint8_t> image);

  /// Runs MAME with no display, the Lua `script` started with the machine, for at most
  /// `secondsToRun` of the machine's time. MAME's exit status is not to be trusted: the
  /// script says what it saw.
  [[nodiscard]] EmulatorRun RunScript(const std::string& mame, const std::string& script, int secondsToRun) const;
  /// Runs the machine for `seconds` of its own time and saves its screen; the snapshot's
  /// path, or nothing (with MAME's last words in `log`) when it was not taken.
  [[nodiscard]] std::optional<std::string> TakeSnapshot(const std::string& mame, double seconds, std::string& log) const;
  /// Runs MAME in a window of twice the machine's screen until the user quits it; MAME's
  /// exit status. What MAME prints goes to `log`, off the terminal.
  int RunInWindow(const std::string& mame, std::string& log) const;

 private:
  PrivateFolder private_{"emulate"};
  std::string folder_ = private_.path();
};

}  // namespace flashwright::cli
