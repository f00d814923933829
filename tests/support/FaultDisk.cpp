/*
 * Injects one configured fault into the calls made on a disk and passes the others on. Opening or
 * creating a file records its final name and a byte offset under its descriptor in open_, because
 * later steps arrive with a descriptor alone. Strikes() decides for whole steps, StrikesRename()
 * adds a count of renames, and Limit() works by byte offset for transfers. All three share armed_,
 * which a fault that is not persistent clears when it strikes.
 */
#include "support/FaultDisk.h"

#include "firmware/IoFailure.h"
#include "firmware/Paths.h"

namespace flashwright::test {
namespace {
// The final name of a path; a staged file's temporary ".NAME.flashwright-XXXXXX" counts as NAME.
std::string NameOf(const std::string& path) {
  // For ".fw.bin.flashwright-abc123" the marker is found at 7, and the six characters from 1 on
  // give "fw.bin".
  std::string name = FileNameOf(path);
  const auto staged = name.rfind(".flashwright-");
  // A marker at 0 or 1 would leave no name between the dot and it, so such a name stays whole.
  if (!name.empty() && name.front() == '.' && staged != std::string::npos && staged > 1)
    name = name.substr(1, staged - 1);
  return name;
}
}  // namespace

// Has a side effect: a match uses up a one-time fault, so ask just once per step.
bool FaultDisk::Strikes(Step step, const std::string& name) {
  if (!armed_ || fault_.step != step || name != fault_.file) return false;
  if (!fault_.persistent) armed_ = false;
  return true;
}

// Uses inner() so that looking up the code doesn't add to calls().
int FaultDisk::Failure(const std::string& path) { return -SystemErrorCode(fault_.error, path, inner()); }

int FaultDisk::OpenForReading(const std::string& path) {
  // Asked before the call goes down, so a struck open leaves nothing open beneath.
  if (Strikes(Step::Open, NameOf(path))) return Failure(path);
  const int fd = DiskProxy::OpenForReading(path);
  if (fd >= 0) open_[fd] = {NameOf(path), 0};
  return fd;
}

int FaultDisk::CreateForWriting(const std::string& path) {
  if (Strikes(Step::Create, NameOf(path))) return Failure(path);
  const int fd = DiskProxy::CreateForWriting(path);
  if (fd >= 0) open_[fd] = {NameOf(path), 0};
  return fd;
}

int FaultDisk::CreateUnique(const std::string& pattern, std::string& created) {
  if (Strikes(Step::Create, NameOf(pattern))) return Failure(pattern);
  const int fd = DiskProxy::CreateUnique(pattern, created);
  // Both the pattern and the created name come down to the destination's name, so later writes and
  // syncs match the same fault.
  if (fd >= 0) open_[fd] = {NameOf(created), 0};
  return fd;
}

int FaultDisk::OpenInPlace(const std::string& path) {
  if (Strikes(Step::Create, NameOf(path))) return Failure(path);
  const int fd = DiskProxy::OpenInPlace(path);
  if (fd >= 0) open_[fd] = {NameOf(path), 0};
  return fd;
}

int FaultDisk::Sync(int fd) {
  if (Strikes(Step::Sync, open_[fd].name)) return Failure({});
  return DiskProxy::Sync(fd);
}

bool FaultDisk::StrikesRename(const std::string& from, const std::string& to) {
  // A file moved aside goes to a temporary name of its own: both count as its renames.
  const std::string name = NameOf(to) == fault_.file ? NameOf(to) : NameOf(from);
  if (!armed_ || fault_.step != Step::Rename || name != fault_.file) return false;
  // With an offset of 1 the first matching rename sees 0 and passes, the second sees 1 and fails.
  // Rename and RenameNoReplace share this count.
  return renames_++ >= fault_.offset && Strikes(Step::Rename, name);
}

int FaultDisk::Rename(const std::string& from, const std::string& to) {
  if (StrikesRename(from, to)) return Failure(to);
  return DiskProxy::Rename(from, to);
}

int FaultDisk::RenameNoReplace(const std::string& from, const std::string& to) {
  if (StrikesRename(from, to)) return Failure(to);
  return DiskProxy::RenameNoReplace(from, to);
}

std::int64_t FaultDisk::Limit(Step step, const Open& file, std::size_t count) {
  if (!armed_ || fault_.step != step || file.name != fault_.file) return static_cast<std::int64_t>(count);
  const auto end = file.offset + static_cast<std::int64_t>(count);
  // Cuts the transfer short just before the fault. With the fault at 100, a call for 64 bytes at
  // 64 gets 36; the next one starts at 100 and fails.
  if (fault_.offset > file.offset) return fault_.offset < end ? fault_.offset - file.offset : end - file.offset;
  if (fault_.offset < file.offset && !fault_.persistent) return static_cast<std::int64_t>(count);
  if (!fault_.persistent) armed_ = false;
  return Failure({});
}

std::int64_t FaultDisk::Read(int fd, std::uint8_t* into, std::size_t count) {
  Open& file = open_[fd];
  const auto limit = Limit(Step::Read, file, count);
  if (limit < 0) return limit;
  ++transfers_;
  const auto n = DiskProxy::Read(fd, into, static_cast<std::size_t>(limit));
  // Moves by what was really transferred, so a short read keeps the offset true.
  if (n > 0) file.offset += n;
  return n;
}

std::int64_t FaultDisk::Write(int fd, const std::uint8_t* from, std::size_t count) {
  Open& file = open_[fd];
  const auto limit = Limit(Step::Write, file, count);
  if (limit < 0) return fault_.error == 0 ? 0 : limit;
  ++transfers_;
  const auto n = DiskProxy::Write(fd, from, static_cast<std::size_t>(limit));
  if (n > 0) file.offset += n;
  return n;
}

std::int64_t FaultDisk::Size(int fd) {
  if (Strikes(Step::Size, open_[fd].name)) return Failure({});
  return DiskProxy::Size(fd);
}

int FaultDisk::Close(int fd) {
  // Copied first, since erasing the entry destroys it. The entry must go because the system may
  // give the same number to the next file.
  const std::string name = open_[fd].name;
  open_.erase(fd);
  // The real close happens even when the fault strikes, so no descriptor is left open.
  const int result = DiskProxy::Close(fd);
  if (Strikes(Step::Close, name)) return Failure({});
  return result;
}

}  // namespace flashwright::test
