#pragma once
// Whether two paths name one file, and where a path's links lead: what every job asks before
// it writes, so that no destination is also an input.
#include <string>

namespace flashwright {

/// Whether two paths name one file: the same inode for existing files (links and `..`
/// paths included); for files not there yet, the same absolute path once the links of
/// the folders that exist are resolved.
[[nodiscard]] bool SameFile(const std::string& a, const std::string& b);

/// Where writing to `path` writes: the end of its chain of symbolic links, followed even
/// when the last one dangles; `path` itself when it is no link.
[[nodiscard]] std::string FollowFinalLinks(const std::string& path);

}  // namespace flashwright
