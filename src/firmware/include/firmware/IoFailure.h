#pragma once
// The error of a failed checked file step: its code, the French message of the error box,
// a short explanation in the language spoken, and the path of the step that failed.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace flashwright {

class DiskInterface;

/// A checked read that found the end of the file.
inline constexpr std::int32_t EndOfFileCode = 100;
/// A write that the system accepted but that wrote fewer bytes than asked.
inline constexpr std::int32_t ShortWriteCode = 101;

/// The Windows system error codes the program itself looks for; every disk reports its
/// failures in this numbering.
namespace codes {
inline constexpr std::int32_t CannotOpenKind = 1, FileNotFound = 2, PathNotFound = 3, TooManyOpenFiles = 4,
                              AccessDenied = 5, InvalidHandle = 6, SharingViolation = 32, FileExists = 80,
                              InvalidParameter = 87, DiskFull = 112, AlreadyExists = 183, NameTooLong = 206,
                              FileTooLarge = 223, PipeClosed = 232, NotAFolder = 267, DeviceError = 1117,
                              TooManyLinks = 1921;
}

/// Which kind of file step failed, for telling a person what could not be done.
enum class IoStep { Unknown, Open, Create, Read, Write, Measure, Close, Replace };

/// Why a step failed, as the path showed once it had (FailedStep): a cause a user can act
/// on, or none seen.
enum class Cause {
  Unseen,
  Folder,                 ///< access denied (5): the path is a folder
  ReadOnlyFile,           ///< access denied: a file that may not be written
  Unreadable,             ///< access denied: a file this user may not read
  FolderTakesNoNewFiles,  ///< access denied: the folder that would hold the file lets no new file be made in it
  Device,                 ///< a file that cannot be read as one (1): a device
  Pipe,                   ///< a file that cannot be read as one (1): a FIFO
  FileOnPath,             ///< path not found (3): a file stands where the path needs a folder (see causePath)
};

/// Raised by a failed checked file step; what() is the same text as message(). A value: it
/// is made from what it is given and looks at nothing on the disk.
class IoFailure : public std::runtime_error {
 public:
  /// The message is looked up from the code; `path` names the file of the failed step
  /// (empty when none is known).
  explicit IoFailure(std::int32_t code, std::string path = {}, IoStep step = IoStep::Unknown,
                     Cause cause = Cause::Unseen, std::string causePath = {});
  [[nodiscard]] std::int32_t code() const noexcept { return code_; }
  /// The French message, e.g. "Fichier introuvable".
  [[nodiscard]] const std::string& message() const noexcept { return message_; }
  [[nodiscard]] const std::string& path() const noexcept { return path_; }
  [[nodiscard]] IoStep step() const noexcept { return step_; }
  /// Why it failed, where that was seen.
  [[nodiscard]] Cause cause() const noexcept { return cause_; }
  /// For FileOnPath: the file in the way, as the path names it ("small.gxb" of "small.gxb/x.gxb").
  [[nodiscard]] const std::string& causePath() const noexcept { return causePath_; }

 private:
  std::int32_t code_;
  IoStep step_;
  std::string message_;
  std::string path_;
  Cause cause_;
  std::string causePath_;
};

/// The failure of a file step on `path` with `code`, with the cause a look at the path shows
/// now that the step has failed: why access was denied (5), what kind of file would not be
/// read as one (1), which file stands where a folder must (3). The one place where making a
/// failure looks at the disk; each front end tells the user that cause.
[[nodiscard]] IoFailure FailedStep(std::int32_t code, std::string path, IoStep step);

/// The message for a code, e.g. 2 -> "Fichier introuvable", 32 -> "Erreur E/S 32".
[[nodiscard]] std::string IoFailureMessage(std::int32_t code);

/// A short explanation of a code in the language spoken, e.g. 3 -> "a folder on its path
/// does not exist".
[[nodiscard]] std::string IoFailureExplanation(std::int32_t code);

/// The error box text: a "." is appended when the message is not empty and its last
/// character's code is greater than that of ".".
[[nodiscard]] std::string ErrorBoxText(std::string_view message);

/// The Windows system error code that stands for the C library's errno `error`, by meaning:
/// ENOENT is "file not found" (2); ENOTDIR, a folder on the path is none, "path not found" (3).
[[nodiscard]] std::int32_t SystemErrorCode(int error);
/// The code of a call on `path` that failed with errno `error`, as Windows would give it: C
/// says ENOENT for a missing file and for a missing folder on its path alike, so a look at
/// the folder that would hold the file on `disk` tells 2 (it exists) from 3 (it does not).
[[nodiscard]] std::int32_t SystemErrorCode(int error, const std::string& path, DiskInterface& disk);

}  // namespace flashwright
