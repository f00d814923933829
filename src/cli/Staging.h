#pragma once
// Writes that never lose a file: each destination is written to a temporary file beside
// it and renamed over it only when the whole job has succeeded, so a refusal, a failure
// or a full disk leaves every destination as it was.
#include <string>
#include <vector>

namespace flashwright::cli {

class StagedFile {
 public:
  /// Nothing is created yet. A destination that is a symbolic link is written through to
  /// its target; one that exists and is not a regular file (a device, a FIFO) is written
  /// in place, since it cannot be replaced.
  explicit StagedFile(std::string destination);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  /// Removes the temporary file unless it was committed.
  ~StagedFile();

  /// The path the job should write: the temporary file, created on the first call
  /// (`.NAME.flashwright-XXXXXX`), or the destination itself. Throws IoFailure naming the
  /// destination when the temporary file cannot be made.
  [[nodiscard]] const std::string& WritePath();
  /// Flushes the temporary file to the disk, gives it the destination's permission bits
  /// and renames it over the destination. Throws IoFailure naming the destination.
  void Commit();

  [[nodiscard]] const std::string& destination() const { return destination_; }
  /// Whether `path` is this file's temporary file.
  [[nodiscard]] bool IsTemporary(const std::string& path) const { return !temporary_.empty() && path == temporary_; }

 private:
  std::string destination_;
  std::string target_;  ///< where the bytes end up: the destination, or the end of its links
  std::string temporary_;
  bool inPlace_ = false;
  bool committed_ = false;
};

/// The destination whose temporary file `path` is, or `path` itself.
[[nodiscard]] std::string DestinationOf(const std::string& path, const std::vector<StagedFile*>& files);

}  // namespace flashwright::cli
