/*
 * Paths map to shared File objects, and a descriptor is an index into a table whose entries hold a
 * File and an offset. Opening takes a free entry, reads and writes move its offset, and closing
 * empties it for reuse. Because path and descriptor share the File, renaming or removing a path
 * leaves open descriptors working on the same bytes. Calls report failure as a negative code, and
 * those that create or move a file first check that the parent folder is there, except for the
 * setup helpers and CreateUniqueFolder.
 */
#include "support/MemoryDisk.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "firmware/IoFailure.h"
#include "firmware/Paths.h"

namespace flashwright::test {

void MemoryDisk::AddFolder(const std::string& path) { folders_.insert(path); }

void MemoryDisk::AddFile(const std::string& path, const Bytes& bytes) {
  // A new File replaces the old one rather than changing it, so descriptors already open at this
  // path keep the earlier bytes. The parent folder is not checked.
  files_[path] = std::make_shared<File>(File{bytes, 0644, nextInode_++});
}

std::vector<std::pair<std::string, MemoryDisk::Bytes>> MemoryDisk::FilesIn(const std::string& folder) const {
  std::vector<std::pair<std::string, Bytes>> found;
  for (const auto& [path, file] : files_)
    if (FolderOf(path) == folder) found.emplace_back(FileNameOf(path), file->bytes);
  return found;
}

int MemoryDisk::Missing(const std::string& path) const {
  return folders_.count(FolderOf(path)) != 0 ? -codes::FileNotFound : -codes::PathNotFound;
}

// The pointer leads into the descriptor table, so it must not be kept across a call to Open, which
// may grow the table and move its entries.
MemoryDisk::Descriptor* MemoryDisk::Find(int fd) {
  if (fd < 0 || static_cast<std::size_t>(fd) >= open_.size() || !open_[static_cast<std::size_t>(fd)].file)
    return nullptr;
  return &open_[static_cast<std::size_t>(fd)];
}

int MemoryDisk::Open(std::shared_ptr<File> file) {
  // The lowest closed entry is reused first, as POSIX does, and numbering starts at 0.
  auto free = std::find_if(open_.begin(), open_.end(), [](const Descriptor& d) { return !d.file; });
  // Growing the vector invalidates the earlier iterator, so the one that insert returns must be
  // used.
  if (free == open_.end()) free = open_.insert(open_.end(), Descriptor{});
  *free = {std::move(file), 0};
  return static_cast<int>(free - open_.begin());
}

int MemoryDisk::OpenForReading(const std::string& path) {
  if (folders_.count(path) != 0) return -codes::AccessDenied;
  const auto found = files_.find(path);
  return found == files_.end() ? Missing(path) : Open(found->second);
}

int MemoryDisk::CreateForWriting(const std::string& path) {
  if (folders_.count(path) != 0) return -codes::AccessDenied;
  if (folders_.count(FolderOf(path)) == 0) return -codes::PathNotFound;
  // Looking up a new path inserts an empty pointer, which the next line fills. An existing file
  // keeps its File, with its inode and mode.
  auto& file = files_[path];
  if (!file) file = std::make_shared<File>(File{{}, 0644, nextInode_++});
  // Truncates the shared File, so other descriptors open on it also see it empty.
  file->bytes.clear();
  return Open(file);
}

std::int64_t MemoryDisk::Read(int fd, std::uint8_t* into, std::size_t count) {
  Descriptor* open = Find(fd);
  if (open == nullptr) return -6;
  const Bytes& bytes = open->file->bytes;
  // From offset 8 of 10 bytes, a request for 4 gives 2, and the next gives 0 for the end. The
  // first test also covers an offset left past the end by a truncation, where the unsigned
  // subtraction would wrap.
  const std::size_t n = open->offset >= bytes.size() ? 0 : std::min(count, bytes.size() - open->offset);
  if (n > 0) std::memcpy(into, bytes.data() + open->offset, n);
  open->offset += n;
  return static_cast<std::int64_t>(n);
}

std::int64_t MemoryDisk::Write(int fd, const std::uint8_t* from, std::size_t count) {
  Descriptor* open = Find(fd);
  if (open == nullptr) return -6;
  Bytes& bytes = open->file->bytes;
  // Grows the file but never shrinks it: writing 4 bytes at the start of a 10-byte file leaves the
  // last 6. A gap before the offset is filled with zeros.
  if (bytes.size() < open->offset + count) bytes.resize(open->offset + count);
  if (count > 0) std::memcpy(bytes.data() + open->offset, from, count);
  open->offset += count;
  return static_cast<std::int64_t>(count);
}

std::int64_t MemoryDisk::Size(int fd) {
  Descriptor* open = Find(fd);
  return open == nullptr ? -6 : static_cast<std::int64_t>(open->file->bytes.size());
}

int MemoryDisk::Close(int fd) {
  Descriptor* open = Find(fd);
  if (open == nullptr) return -6;
  // Only the pointer is dropped; the entry stays, so the numbers of other descriptors do not
  // shift.
  open->file.reset();
  return 0;
}

int MemoryDisk::Stat(const std::string& path, FileStatus& status, bool) {
  if (folders_.count(path) != 0) {
    status = {1, 0, FileType::Folder, 0755, 0};
    return 0;
  }
  const auto found = files_.find(path);
  if (found == files_.end()) return Missing(path);
  status = {1, found->second->inode, FileType::Regular, found->second->mode,
            static_cast<std::int64_t>(found->second->bytes.size())};
  return 0;
}

int MemoryDisk::ReadLink(const std::string& path, std::string&) {
  // This disk has no links, so whatever exists is an invalid argument here, not a missing path.
  return files_.count(path) != 0 || folders_.count(path) != 0 ? -codes::InvalidParameter : Missing(path);
}

std::string MemoryDisk::UniqueName(const std::string& pattern) {
  std::string path;
  do {
    char unique[7];
    // The remainder keeps the number to six digits, which with the terminator fill the seven
    // characters; the first name tried ends in 000000. The pattern must have at least six
    // characters to replace.
    std::snprintf(unique, sizeof unique, "%06llu", static_cast<unsigned long long>(nextUnique_++ % 1000000));
    path = pattern.substr(0, pattern.size() - 6) + unique;
  } while (files_.count(path) != 0 || folders_.count(path) != 0);
  return path;
}

int MemoryDisk::CreateUnique(const std::string& pattern, std::string& created) {
  if (folders_.count(FolderOf(pattern)) == 0) return -codes::PathNotFound;
  const std::string path = UniqueName(pattern);
  AddFile(path, {});
  created = path;
  return Open(files_[path]);
}

int MemoryDisk::OpenInPlace(const std::string& path) {
  if (folders_.count(path) != 0) return -codes::AccessDenied;
  const auto found = files_.find(path);
  return found == files_.end() ? Missing(path) : Open(found->second);
}

int MemoryDisk::Sync(int fd) { return Find(fd) == nullptr ? -6 : 0; }

int MemoryDisk::SetMode(int fd, std::uint32_t mode) {
  Descriptor* open = Find(fd);
  if (open == nullptr) return -6;
  open->file->mode = mode;
  return 0;
}

int MemoryDisk::Rename(const std::string& from, const std::string& to) {
  const auto found = files_.find(from);
  if (found == files_.end()) return Missing(from);
  if (folders_.count(to) != 0) return -codes::AccessDenied;
  if (folders_.count(FolderOf(to)) == 0) return -codes::PathNotFound;
  // Holding the File and erasing the old path before setting the new one keeps the file when both
  // paths are equal; in the opposite order the erase would remove it. A file already at the
  // destination is replaced.
  std::shared_ptr<File> file = found->second;
  files_.erase(found);
  files_[to] = std::move(file);
  return 0;
}

int MemoryDisk::RenameNoReplace(const std::string& from, const std::string& to) {
  // Folders count as taken too, and so does the source itself when both paths are equal.
  if (files_.count(to) != 0 || folders_.count(to) != 0) return -codes::FileExists;
  return Rename(from, to);
}

int MemoryDisk::Remove(const std::string& path) {
  if (folders_.count(path) != 0) return -codes::AccessDenied;
  return files_.erase(path) != 0 ? 0 : Missing(path);
}

int MemoryDisk::MakeFolder(const std::string& path) {
  if (folders_.count(path) != 0 || files_.count(path) != 0) return -codes::FileExists;
  if (folders_.count(FolderOf(path)) == 0) return -codes::PathNotFound;
  folders_.insert(path);
  return 0;
}

int MemoryDisk::RemoveFolder(const std::string& path) {
  if (folders_.count(path) == 0) return Missing(path);
  std::vector<std::string> names;
  // The folder is known to exist by now, so the listing cannot fail and its result is not needed.
  ListFolder(path, names);
  if (!names.empty()) return -145;  // the folder is not empty
  folders_.erase(path);
  return 0;
}

int MemoryDisk::ListFolder(const std::string& path, std::vector<std::string>& names) {
  if (folders_.count(path) == 0) return Missing(path);
  names.clear();
  for (const auto& [file, bytes] : files_)
    if (FolderOf(file) == path) names.push_back(FileNameOf(file));
  // Subfolders come after the files. The first test keeps a folder that counts as its own parent
  // out of its own listing.
  for (const std::string& folder : folders_)
    if (folder != path && FolderOf(folder) == path) names.push_back(FileNameOf(folder));
  return 0;
}

// Unlike MakeFolder, this does not require the parent folder to be there.
int MemoryDisk::CreateUniqueFolder(const std::string& pattern, std::string& created) {
  const std::string path = UniqueName(pattern);
  folders_.insert(path);
  created = path;
  return 0;
}

}  // namespace flashwright::test
