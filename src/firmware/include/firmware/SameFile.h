#pragma once
// Whether two paths name one file, and where a path's links lead: what every job asks before
// it writes, so that no destination is also an input.
#include <cstdint>
#include <string>
#include <tuple>

namespace flashwright {

/// What names one file whatever path leads to it, made with a few calls to the disk and then
/// compared without any: the device and inode of a file that exists (links and `..` paths
/// included); for one not there yet, the absolute path where creating it would write, once the
/// links of the folders that exist are resolved. Ordered, so that a set of keys tells in
/// O(log n) comparisons whether a path names a file already in it.
struct FileKey {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::string path{};  ///< a file not there yet
  friend bool operator<(const FileKey& a, const FileKey& b) {
    return std::tie(a.exists, a.device, a.inode, a.path) < std::tie(b.exists, b.device, b.inode, b.path);
  }
  friend bool operator==(const FileKey&, const FileKey&) = default;
};

/// The key of the file `path` names, as the disk shows it now.
[[nodiscard]] FileKey FileKeyOf(const std::string& path);

/// Whether two paths name one file: their keys are equal; an empty path names none.
[[nodiscard]] bool SameFile(const std::string& a, const std::string& b);

/// Where writing to `path` writes: the end of its chain of symbolic links, followed even
/// when the last one dangles; `path` itself when it is no link.
[[nodiscard]] std::string FollowFinalLinks(const std::string& path);

}  // namespace flashwright
