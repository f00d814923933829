#include "firmware/StagedFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "firmware/Operations.h"

namespace flashwright {
namespace {

std::uint32_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666u & ~static_cast<std::uint32_t>(mask);
}

}  // namespace

StagedFile::StagedFile(std::string destination)
    : destination_(std::move(destination)), target_(FollowFinalLinks(destination_)) {}

StagedFile::~StagedFile() {
  if (file_) file_->TryClose();
  if (!temporary_.empty() && !committed_) CurrentDisk().Remove(temporary_);
}

void StagedFile::Raise(int negativeErrno, IoStep step) const {
  throw IoFailure(SystemErrorCode(-negativeErrno, destination_), destination_, step);
}

ByteFile& StagedFile::Open() {
  DiskInterface& disk = CurrentDisk();
  FileStatus status;
  const int found = disk.Stat(target_, status, true);
  if (found == -ELOOP) Raise(found, IoStep::Create);
  // Links that end in a link that leads nowhere would be replaced by the rename.
  FileStatus last;
  if (found != 0 && disk.Stat(target_, last, false) == 0 && S_ISLNK(last.mode)) Raise(-ELOOP, IoStep::Create);

  if (found == 0 && !S_ISREG(status.mode)) {
    // A device or a FIFO cannot be replaced; a folder fails here as creating it would.
    const int fd = S_ISDIR(status.mode) ? -EISDIR : disk.OpenInPlace(target_);
    if (fd < 0) Raise(fd, IoStep::Create);
    inPlace_ = true;
    file_.emplace(ByteFile(destination_, fd));
    return *file_;
  }
  if (found == 0) {
    // A file the user may not write stays as it is, as it would if it were opened for writing.
    const int probe = disk.OpenInPlace(target_);
    if (probe < 0) Raise(probe, IoStep::Create);
    disk.Close(probe);
    mode_ = status.mode & 07777;
  } else {
    mode_ = NewFileMode();
  }

  const std::filesystem::path target(target_);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string name(1, '.');
  name.append(target.filename().string()).append(".flashwright-XXXXXX");
  const std::string pattern = (folder / name).string();
  std::string created;
  const int fd = disk.CreateUnique(pattern, created);
  if (fd < 0) Raise(fd, IoStep::Create);
  temporary_ = std::move(created);
  file_.emplace(ByteFile(destination_, fd));
  return *file_;
}

void StagedFile::Close() {
  if (!inPlace_ && file_ && file_->fd_ >= 0) {
    DiskInterface& disk = CurrentDisk();
    int result = disk.Sync(file_->fd_);
    if (result == 0) result = disk.SetMode(file_->fd_, mode_);
    if (result != 0) {
      file_->TryClose();
      Raise(result, IoStep::Write);
    }
  }
  file_->Close();
}

void StagedFile::Commit() {
  if (inPlace_ || temporary_.empty()) return;
  const int result = CurrentDisk().Rename(temporary_, target_);
  if (result != 0) Raise(result, IoStep::Replace);
  committed_ = true;
}

}  // namespace flashwright
