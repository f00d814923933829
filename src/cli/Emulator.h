#pragma once
// MAME's gp32 machine, run on an image from a private folder: the one place that knows
// MAME's file names, options and Lua.
#include <optional>
#include <string>

#include "cli/Command.h"

namespace flashwright::cli {

/// Where MAME is: the first executable "mame" on `searchPath` (a PATH value), else
/// `fallback` when it is executable; nothing when neither is.
[[nodiscard]] std::optional<std::string> FindMame(const std::string& searchPath,
                                                  const std::string& fallback = "/usr/games/mame");

/// What a headless run left.
struct EmulatorRun {
  bool finished = false;     ///< the machine reached the time asked for and the snapshot was taken
  std::string snapshotPath;  ///< the PNG MAME saved, inside the private folder
  std::string log;           ///< what MAME printed, for a failure's message
};

/// A private temporary folder holding the image as the gp32's flash, removed with it.
class EmulatorFolder {
 public:
  /// Copies the 524,288-byte image at `image` in. Throws IoFailure.
  explicit EmulatorFolder(const std::string& image);

  /// Runs MAME with no display for `seconds` of the machine's time and saves its screen.
  [[nodiscard]] EmulatorRun RunHeadless(const std::string& mame, double seconds) const;
  /// Runs MAME in its own window until the user quits it; MAME's exit status.
  int RunInWindow(const std::string& mame) const;

 private:
  PrivateFolder private_{"emulate"};
  std::string folder_ = private_.path();
};

}  // namespace flashwright::cli
