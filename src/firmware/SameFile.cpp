/*
 * Decides whether two paths name one file, by device and inode when both exist, and by the disk's
 * key for the end of each link chain when neither does.
 */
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

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  DiskInterface& disk = CurrentDisk();
  FileStatus statusA, statusB;
  const bool aExists = disk.Stat(a, statusA, true) == 0;
  const bool bExists = disk.Stat(b, statusB, true) == 0;
  if (aExists && bExists) return statusA.device == statusB.device && statusA.inode == statusB.inode;
  if (aExists != bExists) return false;
  // Neither is there yet: where creating each would write, a dangling link at its end followed.
  return disk.PathKey(FollowFinalLinks(a)) == disk.PathKey(FollowFinalLinks(b));
}

}  // namespace flashwright
