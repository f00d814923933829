#include "firmware/Folders.h"

#include <vector>

#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "firmware/Paths.h"

namespace flashwright {

bool MakeFolders(const std::string& path) {
  DiskInterface& disk = CurrentDisk();
  FileStatus status;
  if (disk.Stat(path, status, true) == 0) {
    if (status.type == FileType::Folder) return false;
    throw IoFailure(codes::NotAFolder, path, IoStep::Create);
  }
  const std::string parent = FolderOf(path);
  if (parent != path && parent != ".") MakeFolders(parent);
  const int made = disk.MakeFolder(path);
  // Another program may have made it in the meantime.
  const bool there = made == -codes::FileExists || made == -codes::AlreadyExists;
  if (there && disk.Stat(path, status, true) == 0 && status.type == FileType::Folder) return false;
  if (made != 0) throw FailedStep(-made, path, IoStep::Create);
  return true;
}

void RemoveTree(const std::string& path) noexcept {
  DiskInterface& disk = CurrentDisk();
  FileStatus status;
  // Links are not followed, so a link is removed itself and its target's contents stay.
  if (disk.Stat(path, status, false) != 0) return;
  if (status.type != FileType::Folder) {
    disk.Remove(path);
    return;
  }
  std::vector<std::string> names;
  if (disk.ListFolder(path, names) == 0)
    for (const std::string& name : names) RemoveTree(JoinPath(path, name));
  disk.RemoveFolder(path);
}

PrivateFolder::PrivateFolder(const std::string& purpose) {
  DiskInterface& disk = CurrentDisk();
  const std::string pattern = JoinPath(disk.TemporaryFolder(), "flashwright-" + purpose + "-XXXXXX");
  if (const int made = disk.CreateUniqueFolder(pattern, path_); made != 0)
    throw FailedStep(-made, pattern, IoStep::Create);
}

PrivateFolder::~PrivateFolder() { RemoveTree(path_); }

}  // namespace flashwright
