/*
 * Gives a job a path to write and later swaps the finished file into place. The constructor
 * settles where the bytes end up and whether that can be replaced, WritePath makes the temporary
 * file, and Commit must come after the job's last write. Until Commit succeeds, the destructor
 * still deletes the temporary file. Failures carry the destination's name, not the temporary one.
 */
#include "cli/Staging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "firmware/IoFailure.h"
#include "firmware/Operations.h"

namespace flashwright::cli {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Raise(int error, const std::string& path, IoStep step) {
  throw IoFailure(SystemErrorCode(error, path), path, step);
}

// The umask can be read only by setting it, so it is set to 0 and put straight back.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

StagedFile::StagedFile(std::string destination) : destination_(std::move(destination)) {
  target_ = FollowFinalLinks(destination_);
  struct stat info {};
  // A failed stat, as for a file that does not exist yet, leaves this false, so a new file also
  // goes through a temporary one.
  inPlace_ = ::stat(target_.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

StagedFile::~StagedFile() {
  if (!temporary_.empty() && !committed_) ::unlink(temporary_.c_str());
}

const std::string& StagedFile::WritePath() {
  if (inPlace_) return destination_;
  if (!temporary_.empty()) return temporary_;
  // Links that lead back to themselves end nowhere: renaming over one would replace a link.
  struct stat info {};
  if (::lstat(target_.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) Raise(ELOOP, destination_, IoStep::Create);
  const fs::path target(target_);
  // The temporary file shares the target's folder because rename cannot cross file systems:
  // /a/out.bin gives /a/.out.bin.flashwright-XXXXXX.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string name(1, '.');
  name.append(target.filename().string()).append(".flashwright-XXXXXX");
  std::string pattern = (folder / name).string();
  // mkstemp writes the unique name into pattern itself, which is why pattern becomes temporary_
  // below.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) Raise(errno, destination_, IoStep::Create);
  ::close(fd);
  temporary_ = std::move(pattern);
  return temporary_;
}

void StagedFile::Commit() {
  if (inPlace_ || temporary_.empty()) return;
  struct stat existing {};
  // An existing file's mode is kept; a new one gets the usual default, 0644 under a umask of 022.
  const mode_t mode = ::stat(target_.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0666 & ~CurrentUmask();
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Raise(errno, destination_, IoStep::Write);
  // Syncing before the rename keeps the destination's name from pointing at data not yet on the
  // disk.
  const bool synced = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // Saved at once, since close may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (!synced) Raise(error, destination_, IoStep::Write);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Raise(errno, destination_, IoStep::Write);
  committed_ = true;
}

std::string DestinationOf(const std::string& path, const std::vector<StagedFile*>& files) {
  for (const StagedFile* file : files)
    if (file->IsTemporary(path)) return file->destination();
  return path;
}

}  // namespace flashwright::cli
