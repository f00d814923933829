#include "firmware/StagedFile.h"

#include <algorithm>

#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "firmware/Paths.h"
#include "firmware/SameFile.h"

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

// The pattern of a temporary file beside `target`, for CreateUnique.
std::string TemporaryBeside(const std::string& target) {
  return JoinPath(FolderOf(target), TemporaryName(FileNameOf(target)));
}

// Only a file is replaced: a folder cannot be, and writing one fails as it always would.
bool Replaceable(FileType type) { return type == FileType::Regular; }

}  // namespace

StagedFile::StagedFile(std::string destination, Existing existing)
    : destination_(std::move(destination)), existing_(existing), target_(FollowFinalLinks(destination_)) {}

StagedFile::~StagedFile() {
  if (file_) file_->TryClose();
  if (!temporary_.empty() && !committed_) CurrentDisk().Remove(temporary_);
}

void StagedFile::Raise(int negativeCode, IoStep step) const { throw FailedStep(-negativeCode, destination_, step); }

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
    owner_.emplace(status.owner, status.group);
    replaced_ = status.size;
  } else {
    mode_ = disk.NewFileMode();
  }

  std::string created;
  const int fd = disk.CreateUnique(TemporaryBeside(target_), created);
  if (fd < 0) Raise(fd, IoStep::Create);
  temporary_ = std::move(created);
  file_.emplace(ByteFile(destination_, fd));
  return *file_;
}

void StagedFile::Close() {
  if (!inPlace_ && file_ && file_->fd_ >= 0) {
    DiskInterface& disk = CurrentDisk();
    int result = disk.Sync(file_->fd_);
    // The owner of the file replaced keeps it, where this program may give it (root may; a user may
    // keep its group), as install and editors do; then its bits, which a change of owner may clear.
    if (result == 0 && owner_ && disk.SetOwner(file_->fd_, owner_->first, owner_->second) != 0)
      disk.SetOwner(file_->fd_, static_cast<std::uint32_t>(-1), owner_->second);
    if (result == 0) result = disk.SetMode(file_->fd_, mode_);
    if (result != 0) {
      file_->TryClose();
      Raise(result, IoStep::Write);
    }
  }
  file_->Close();
}

int StagedFile::Place() const {
  DiskInterface& disk = CurrentDisk();
  return existing_ == Existing::Refuse ? disk.RenameNoReplace(temporary_, target_) : disk.Rename(temporary_, target_);
}

void StagedFile::Commit() {
  if (inPlace_ || temporary_.empty()) return;
  if (const int result = Place(); result != 0) Raise(result, IoStep::Replace);
  committed_ = true;
}

void StagedFile::CommitTogether(std::initializer_list<StagedFile*> files) {
  std::vector<StagedFile*> moving;
  for (StagedFile* file : files)
    if (!file->inPlace_ && !file->temporary_.empty()) moving.push_back(file);
  if (moving.size() < 2) {
    for (StagedFile* file : moving) file->Commit();
    return;
  }
  DiskInterface& disk = CurrentDisk();
  std::vector<std::string> aside(moving.size());  // where each old file waits; empty: there was none
  std::size_t placed = 0;
  // Puts back what was there before: the old file where there was one, nothing where not.
  const auto undo = [&] {
    for (std::size_t i = 0; i < moving.size(); ++i) {
      if (!aside[i].empty())
        disk.Rename(aside[i], moving[i]->target_);
      else if (i < placed)
        disk.Remove(moving[i]->target_);
    }
  };
  for (std::size_t i = 0; i < moving.size(); ++i) {
    StagedFile& file = *moving[i];
    FileStatus status;
    if (disk.Stat(file.target_, status, false) != 0) continue;
    // A name of its own for the old file, made first so that the move replaces nothing else.
    std::string backup;
    const int reserved = disk.CreateUnique(TemporaryBeside(file.target_), backup);
    int result = reserved < 0 ? reserved : disk.Close(reserved);
    if (result == 0) result = disk.Rename(file.target_, backup);
    if (result != 0) {
      if (reserved >= 0) disk.Remove(backup);
      undo();
      file.Raise(result, IoStep::Replace);
    }
    aside[i] = std::move(backup);
  }
  for (; placed < moving.size(); ++placed) {
    StagedFile& file = *moving[placed];
    if (const int result = file.Place(); result != 0) {
      undo();
      file.Raise(result, IoStep::Replace);
    }
    file.committed_ = true;
  }
  for (const std::string& old : aside)
    if (!old.empty()) disk.Remove(old);
}

}  // namespace flashwright
