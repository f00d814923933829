#pragma once
// MAME's gp32 machine, run on an image from a private folder: the one place that knows
// MAME's file names, options and Lua.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "emulator/Programs.h"
#include "firmware/Folders.h"

namespace flashwright::emulator {

/// What a run without a display left.
struct EmulatorRun {
  std::string log;           ///< what MAME and the script printed
  std::string snapshotPath;  ///< a PNG MAME saved, inside the private folder; empty when none
  int status = 0;            ///< MAME's exit status (not to be trusted once the script has ended it)
  bool black = false;        ///< a snapshot's screen was black: the image drew nothing
};

/// The last line of what MAME printed, without the line end after it; empty when it printed nothing.
[[nodiscard]] std::string LastLine(std::string log);
/// How MAME ended, as a front end reports it: its status, with its last line where it printed one.
[[nodiscard]] std::string EndedSentence(int status, const std::string& log);

/// One of MAME's catalogues, as its options name it.
struct MameLanguage {
  std::string folder;  ///< the folder of its catalogues (-languagepath)
  std::string name;    ///< the folder of this one in it (-language), as "French"
};
/// MAME's catalogue for the first of `languages` (the user's, as UserLanguages() lists them)
/// that the MAME at `mame` speaks, each catalogue known by the language its header names;
/// nothing where that language is English, MAME's own, or where MAME has none of them.
[[nodiscard]] std::optional<MameLanguage> FindMameLanguage(const std::string& mame,
                                                           const std::vector<std::string>& languages);

/// A Lua script for RunScript that runs `body` once, when the machine's own clock reaches
/// `seconds`, then ends MAME (its own ending after a script is not to be trusted). It waits
/// on the machine the way the MAME at hand offers: a periodic notifier where there is one,
/// else the older periodic callback.
[[nodiscard]] std::string OnceAtMachineTime(double seconds, const std::string& body);

/// A private temporary folder holding an image as the gp32's flash, removed with it.
class EmulatorFolder {
 public:
  /// Copies in the 524,288 bytes of an image. Throws IoFailure.
  explicit EmulatorFolder(std::span<const std::uint8_t> image);

  /// Runs MAME with no display, the Lua `script` started with the machine, for at most
  /// `secondsToRun` of the machine's time. MAME's exit status is not to be trusted: the
  /// script says what it saw. MAME speaks the first of `languages` it speaks (see
  /// FindMameLanguage); English, as every line a script reads, where none is given.
  [[nodiscard]] EmulatorRun RunScript(const std::string& mame, const std::string& script, int secondsToRun,
                                      const std::vector<std::string>& languages = {}) const;
  /// Runs the machine for `seconds` of its own time and saves its screen, telling whether it
  /// was black; `snapshotPath` is empty (and `log` says why) when none was taken.
  [[nodiscard]] EmulatorRun TakeSnapshot(const std::string& mame, double seconds,
                                         const std::vector<std::string>& languages = {}) const;
  /// Runs MAME in a window of twice the machine's screen until the user quits it; MAME's
  /// exit status. What MAME prints goes to `log`, off the terminal.
  int RunInWindow(const std::string& mame, std::string& log, const std::vector<std::string>& languages) const;

 private:
  friend class EmulatorWindow;
  /// MAME's arguments for its window on this folder's image, and where what it prints goes.
  [[nodiscard]] std::vector<std::string> WindowArguments(const std::string& mame,
                                                         const std::vector<std::string>& languages) const;
  [[nodiscard]] std::string LogPath() const;

  PrivateFolder private_{"emulate"};
  std::string folder_ = private_.path();
};

/// MAME in its window on an image, as RunInWindow runs it, but not waited for: it runs beside
/// the program that started it until the user quits it. Destroying this ends MAME, with
/// whatever it started, and then removes its folder.
class EmulatorWindow {
 public:
  /// Copies in the image and starts MAME on it. Throws IoFailure when the folder cannot be
  /// made or MAME cannot be started.
  EmulatorWindow(const std::string& mame, std::span<const std::uint8_t> image,
                 const std::vector<std::string>& languages);

  /// MAME's exit status once it has ended by itself; nothing while it runs. It never waits.
  [[nodiscard]] std::optional<int> Ended() { return mame_.Ended(); }
  /// What MAME has printed so far.
  [[nodiscard]] std::string Log() const;

 private:
  EmulatorFolder folder_;
  StartedProgram mame_;  // ends before its folder is removed
};

}  // namespace flashwright::emulator
