#pragma once
// Writes that lose no file: a destination is written to a temporary file beside it and
// takes its place only when the whole job has succeeded, so a refusal or a failure leaves
// every destination holding what it held before, and one that did not exist is not made.
#include <cstdint>
#include <optional>
#include <string>

#include "firmware/ByteFile.h"

namespace flashwright {

/// One destination of a job. Nothing is created until Open; the destructor throws the
/// temporary file away unless Commit put it in place. Failures name the destination.
class StagedFile {
 public:
  explicit StagedFile(std::string destination);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  /// Opens the file the job writes (checked, as creating the destination would be).
  ///  - A destination that is a symbolic link is written through to the end of its links.
  ///  - One that exists and is not a regular file (a device, a FIFO) is written where it
  ///    stands, since it cannot be replaced; a FIFO that nobody reads fails at once.
  ///  - One that exists and may not be written (a read-only file) is refused with the
  ///    code that opening it for writing gives; its protection is never bypassed by a rename.
  ///  - Otherwise a new file `.NAME.flashwright-XXXXXX` is made in the destination's folder.
  ByteFile& Open();
  /// Writes the temporary file through to the disk, gives it the destination's permission
  /// bits (a new file: 0666 less the umask) and closes it (checked).
  void Close();
  /// Renames the closed temporary file over the destination (checked).
  void Commit();

  [[nodiscard]] const std::string& destination() const { return destination_; }

 private:
  [[noreturn]] void Raise(int negativeCode, IoStep step) const;

  std::string destination_;
  std::string target_;  ///< where the bytes end up: the destination, or the end of its links
  std::string temporary_;
  std::optional<ByteFile> file_;
  std::uint32_t mode_ = 0;
  bool inPlace_ = false;
  bool committed_ = false;
};

}  // namespace flashwright
