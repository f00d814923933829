#include "firmware/SameFile.h"

#include "firmware/Disk.h"
#include "firmware/Paths.h"

namespace flashwright {

std::string FollowFinalLinks(const std::string& path) {
  DiskInterface& disk = CurrentDisk();
  std::string at = path;
  // The limit ends a ring of links; the path reached by then is returned, even if still a link.
  for (int hop = 0; hop < 40; ++hop) {
    FileStatus status;
    if (disk.Stat(at, status, false) != 0 || status.type != FileType::Link) break;
    std::string target;
    if (disk.ReadLink(at, target) != 0) break;
    // A relative target counts from the link's own folder: "/a/l" leading to "b" gives "/a/b".
    at = IsAbsolutePath(target) ? target : JoinPath(FolderOf(at), target);
  }
  return at;
}

FileKey FileKeyOf(const std::string& path) {
  DiskInterface& disk = CurrentDisk();
  FileStatus status;
  if (disk.Stat(path, status, true) == 0) return {.exists = true, .device = status.device, .inode = status.inode};
  // Not there yet: where creating it would write, a dangling link at its end followed.
  return {.path = disk.PathKey(FollowFinalLinks(path))};
}

bool SameFile(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() && FileKeyOf(a) == FileKeyOf(b);
}

}  // namespace flashwright
