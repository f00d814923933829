#include "firmware/StagedFile.h"

#include <algorithm>

#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "firmware/Operations.h"
#include "firmware/Paths.h"

namespace flashwright {
namespace {

// A name takes at most 255 bytes on Linux and 255 UTF-16 units on Windows; the suffix
// takes 20 ASCII bytes, so the destination's name is cut to 235 bytes, never inside a
// character, which keeps the whole within either limit.
constexpr std::size_t kNameRoom = 255 - 20;

// ".NAME.flashwright-XXXXXX", the name cut short where it is long.
std::string TemporaryName(const std::string& name) {
  std::size_t keep = std::min(name.size(), kNameRoom);
  if (keep < name.size())
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  // Built by appending: GCC 12 warns of an overlap that cannot happen in "." + name.
  std::string temporary(1, '.');
  temporary.append(name, 0, keep).append(".flashwright-XXXXXX");
  return temporary;
}

bool Replaceable(FileType type) { return type == FileType::Regular || type == FileType::Folder; }

}  // namespace

StagedFile::StagedFile(std::string destination, Existing existing)
    : destination_(std::move(destination)), existing_(existing), target_(FollowFinalLinks(destination_)) {}

StagedFile::~StagedFile() {
  if (file_) file_->TryClose();
  if (!temporary_.empty() && !committed_) CurrentDisk().Remove(temporary_);
}

void StagedFile::Raise(int negativeCode, IoStep step) const { throw IoFailure(-negativeCode, destination_, step); }

bool StagedFile::Refused() const {
  if (existing_ == Existing::Replace) return false;
  DiskInterface& disk = CurrentDisk();
  FileStatus status;
  if (disk.Stat(destination_, status, false) != 0) return false;
  if (status.type != FileType::Link) return Replaceable(status.type);
  // A link is written through: what counts is what it leads to, or that it leads nowhere.
  if (disk.Stat(destination_, status, true) != 0) return true;
  return Replaceable(status.type);
}

ByteFile& StagedFile::Open() {
  DiskInterface& disk = CurrentDisk();
  FileStatus status;
  const int found = disk.Stat(target_, status, true);
  if (found == -codes::TooManyLinks) Raise(found, IoStep::Create);
  // Links that end in a link that leads nowhere would be replaced by the rename.
  FileStatus last;
  if (found != 0 && disk.Stat(target_, last, false) == 0 && last.type == FileType::Link)
    Raise(-codes::TooManyLinks, IoStep::Create);

  if (found == 0 && status.type != FileType::Regular) {
    // A device or a FIFO cannot be replaced; a folder fails here as creating it would.
    const int fd = status.type == FileType::Folder ? -codes::AccessDenied : disk.OpenInPlace(target_);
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
    mode_ = status.mode;
  } else {
    mode_ = disk.NewFileMode();
  }

  const std::string pattern = JoinPath(FolderOf(target_), TemporaryName(FileNameOf(target_)));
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
  DiskInterface& disk = CurrentDisk();
  const int result = existing_ == Existing::Refuse ? disk.RenameNoReplace(temporary_, target_)
                                                   : disk.Rename(temporary_, target_);
  if (result != 0) Raise(result, IoStep::Replace);
  committed_ = true;
}

}  // namespace flashwright
