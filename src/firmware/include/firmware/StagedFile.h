#pragma once
// Writes that lose no file: a destination is written to a temporary file beside it and
// takes its place only when the whole job has succeeded, so a refusal or a failure leaves
// every destination holding what it held before, and one that did not exist is not made.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "firmware/ByteFile.h"

namespace flashwright {

/// What a job does with a destination that holds a file already.
enum class Existing {
  Replace,  ///< the file is replaced once the job has succeeded
  Refuse,   ///< the job is refused before it starts, and the file is never replaced
};

/// One destination of a job. Nothing is created until Open; the destructor throws the
/// temporary file away unless Commit put it in place. Failures name the destination.
class StagedFile {
 public:
  explicit StagedFile(std::string destination, Existing existing = Existing::Replace);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  /// Whether the job must refuse this destination: existing files are refused, and one is
  /// there that writing would replace (a file, or a symbolic link, a dangling one included).
  /// A device or a FIFO is written where it stands and is never refused; a folder is not
  /// either, since nothing would replace it: Open fails on it, saying it is a folder.
  [[nodiscard]] bool Refused() const;
  /// Opens the file the job writes (checked, as creating the destination would be).
  ///  - A destination that is a symbolic link is written through to the end of its links.
  ///  - One that exists and is not a regular file (a device, a FIFO) is written where it
  ///    stands, since it cannot be replaced; a FIFO that nobody reads fails at once.
  ///  - One that exists and may not be written (a read-only file) is refused with the
  ///    code that opening it for writing gives; its protection is never bypassed by a rename.
  ///  - Otherwise a new file `.NAME.flashwright-XXXXXX` is made in the destination's folder,
  ///    with NAME cut to 235 bytes where it is longer.
  ByteFile& Open();
  /// Writes the temporary file through to the disk, gives it the destination's owner and group
  /// where this program may (as root may, replacing a user's file) and its permission bits (a
  /// new file: 0666 less the umask), and closes it (checked).
  void Close();
  /// Renames the closed temporary file over the destination (checked); where existing
  /// files are refused, one that has appeared since is not replaced either (code 80, or
  /// 183 on Windows).
  void Commit();
  /// Puts several closed files in place together, all or none (checked). Every file that
  /// is to be replaced is first moved aside under a temporary name, then each new file is
  /// put in place, and the old ones are removed only once all are; a failure puts the old
  /// ones back. A crash part way may leave an old file under its temporary name, but
  /// never an old file and a new one in place together.
  static void CommitTogether(std::initializer_list<StagedFile*> files);

  [[nodiscard]] const std::string& destination() const { return destination_; }
  /// The size of the file the new one replaces, as Open found it; -1 when there was none
  /// (or the destination is a device or a FIFO, written where it stands).
  [[nodiscard]] std::int64_t replaced() const { return replaced_; }

 private:
  [[noreturn]] void Raise(int negativeCode, IoStep step) const;
  /// Puts the temporary file at the target, replacing what is there or not, as the caller
  /// wants existing files: 0, or -code.
  int Place() const;

  std::string destination_;
  Existing existing_;
  std::string target_;  ///< where the bytes end up: the destination, or the end of its links
  std::string temporary_;
  std::optional<ByteFile> file_;
  std::uint32_t mode_ = 0;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> owner_;  ///< the owner and group of the file replaced
  std::int64_t replaced_ = -1;
  bool inPlace_ = false;
  bool committed_ = false;
};

}  // namespace flashwright
