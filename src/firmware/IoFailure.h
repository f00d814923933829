#pragma once
// The error of a failed checked file step: its code, the French message the window shows,
// a short English explanation for other front ends, and the path of the step that failed.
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
                              AccessDenied = 5, SharingViolation = 32, FileExists = 80, InvalidParameter = 87,
                              DiskFull = 112, AlreadyExists = 183, NameTooLong = 206, NotAFolder = 267,
                              TooManyLinks = 1921;
}

/// Which kind of file step failed, for telling a person what could not be done.
enum class IoStep { Unknown, Open, Create, Read, Write, Measure, Close, Replace };

/// Why access was denied, as the path showed once the step had failed: a cause a user can
/// act on, or none seen.
enum class Denial {
  Unseen,
  Folder,                 ///< the path is a folder
  ReadOnlyFile,           ///< a file that may not be written
  Unreadable,             ///< a file this user may not read
  FolderTakesNoNewFiles,  ///< the folder that would hold the file lets no new file be made in it
};

/// Raised by a failed checked file step; what() is the same text as message().
class IoFailure : public std::runtime_error {
 public:
  /// The message is looked up from the code; `path` names the file of the failed step
  /// (empty when none is known). Access denied (5) is told apart by a look at the path now:
  /// see Denial.
  explicit IoFailure(std::int32_t code, std::string path = {}, IoStep step = IoStep::Unknown);
  [[nodiscard]] std::int32_t code() const noexcept { return code_; }
  /// The French message, e.g. "Fichier introuvable".
  [[nodiscard]] const std::string& message() const noexcept { return message_; }
  [[nodiscard]] const std::string& path() const noexcept { return path_; }
  [[nodiscard]] IoStep step() const noexcept { return step_; }
  /// Why access was denied, for code 5.
  [[nodiscard]] Denial denial() const noexcept { return denial_; }

 private:
  std::int32_t code_;
  IoStep step_;
  std::string message_;
  std::string path_;
  Denial denial_ = Denial::Unseen;
};

/// The message for a code, e.g. 2 -> "Fichier introuvable", 32 -> "Erreur E/S 32".
[[nodiscard]] std::string IoFailureMessage(std::int32_t code);

/// A short English explanation for a code, e.g. 3 -> "a folder on its path does not exist".
[[nodiscard]] std::string IoFailureExplanation(std::int32_t code);

/// The error box text: a "." is appended when the message is not empty and its last
/// character's code is greater than that of ".".
[[nodiscard]] std::string ErrorBoxText(std::string_view message);

/// The Windows system error code that stands for the C library's errno `error` from a call
/// on `path`. ENOENT is told apart by looking at the path's folder on `disk`: 2 when it
/// exists, 3 when not.
[[nodiscard]] std::int32_t SystemErrorCode(int error, const std::string& path);
[[nodiscard]] std::int32_t SystemErrorCode(int error, const std::string& path, DiskInterface& disk);

}  // namespace flashwright
