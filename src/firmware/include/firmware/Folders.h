#pragma once
// Folders made with their parents and removed with what they hold.
#include <string>

namespace flashwright {

/// Makes `path` and every folder missing on the way to it, as "mkdir -p" does; whether it
/// made the last one. Throws IoFailure, naming the folder that could not be made; a path
/// that is there but is no folder fails with 267.
bool MakeFolders(const std::string& path);

/// Removes a folder and everything in it, links not followed; what cannot be removed stays.
void RemoveTree(const std::string& path) noexcept;

/// A folder of the program's own among the system's temporary files, removed with
/// everything in it.
class PrivateFolder {
 public:
  /// `purpose` goes into its name: flashwright-PURPOSE-XXXXXX. Throws IoFailure.
  explicit PrivateFolder(const std::string& purpose);
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  ~PrivateFolder();
  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace flashwright
