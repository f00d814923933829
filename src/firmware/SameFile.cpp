#include <sys/stat.h>

#include <filesystem>

#include "firmware/Disk.h"
#include "firmware/Operations.h"

namespace flashwright {
namespace {

namespace fs = std::filesystem;

// The path that creating `path` would write to: absolute, with a dangling link at its
// end followed (creating through it creates its target) and the existing folders' links
// resolved.
fs::path WherePathLeads(const std::string& text) {
  std::error_code error;
  const fs::path absolute = fs::absolute(text, error);
  if (error) return fs::path(text).lexically_normal();
  const fs::path path = FollowFinalLinks(absolute.string());
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

}  // namespace

std::string FollowFinalLinks(const std::string& path) {
  fs::path at = path;
  for (int hop = 0; hop < 40; ++hop) {
    FileStatus status;
    if (CurrentDisk().Stat(at.string(), status, false) != 0 || !S_ISLNK(status.mode)) break;
    std::error_code error;
    const fs::path target = fs::read_symlink(at, error);
    if (error) break;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return at.string();
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  FileStatus statusA, statusB;
  const bool aExists = CurrentDisk().Stat(a, statusA, true) == 0;
  const bool bExists = CurrentDisk().Stat(b, statusB, true) == 0;
  if (aExists && bExists) return statusA.device == statusB.device && statusA.inode == statusB.inode;
  if (aExists != bExists) return false;
  return WherePathLeads(a) == WherePathLeads(b);
}

}  // namespace flashwright
