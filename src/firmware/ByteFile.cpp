/*
 * Wraps one open descriptor of the current disk and turns its negative results into exceptions
 * that name the path and the step. Reads go through Pull, which first serves bytes that Size had
 * to read ahead and then the descriptor; writes go straight to the disk. The Try functions report
 * failure without throwing or drop it. Close reports a failed close, while the destructor stays
 * silent, so a writer that must know calls Close itself.
 */
#include "firmware/ByteFile.h"

#include <algorithm>
#include <utility>

#include "firmware/Disk.h"
#include "firmware/IoFailure.h"

namespace flashwright {

ByteFile ByteFile::OpenForReading(const std::string& path) {
  const int fd = CurrentDisk().OpenForReading(path);
  if (fd < 0) throw FailedStep(-fd, path, IoStep::Open);
  ByteFile file(path, fd);
  // Lets Size read the file through when the system gives its length as 0.
  file.reading_ = true;
  return file;
}

std::optional<ByteFile> ByteFile::TryOpenForReading(const std::string& path) {
  const int fd = CurrentDisk().OpenForReading(path);
  if (fd < 0) return std::nullopt;
  ByteFile file(path, fd);
  file.reading_ = true;
  return file;
}

ByteFile ByteFile::CreateForWriting(const std::string& path) {
  const int fd = CurrentDisk().CreateForWriting(path);
  if (fd < 0) throw FailedStep(-fd, path, IoStep::Create);
  return ByteFile(path, fd);
}

// The source is left with descriptor -1, so just one object closes it.
ByteFile::ByteFile(ByteFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      ahead_(std::move(other.ahead_)),
      aheadAt_(std::exchange(other.aheadAt_, 0)),
      measured_(std::exchange(other.measured_, -1)),
      reading_(std::exchange(other.reading_, false)) {}

// The old descriptor is closed first, which on self-assignment would close the one being kept;
// hence the check.
ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  if (this != &other) {
    TryClose();
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    ahead_ = std::move(other.ahead_);
    aheadAt_ = std::exchange(other.aheadAt_, 0);
    measured_ = std::exchange(other.measured_, -1);
    reading_ = std::exchange(other.reading_, false);
  }
  return *this;
}

// One call draws on either the bytes read ahead or the descriptor, so it can give fewer than asked
// before the end of the file. With 10 bytes left ahead and 50 wanted it gives 10, and the next
// call reads the descriptor.
std::int64_t ByteFile::Pull(std::uint8_t* into, std::size_t count) {
  if (aheadAt_ < ahead_.size()) {
    const std::size_t given = std::min(count, ahead_.size() - aheadAt_);
    std::copy_n(ahead_.begin() + static_cast<std::ptrdiff_t>(aheadAt_), given, into);
    aheadAt_ += given;
    return static_cast<std::int64_t>(given);
  }
  return CurrentDisk().Read(fd_, into, count);
}

ByteFile::~ByteFile() { TryClose(); }

// A write that took nothing carries no errno, so 0 gets a code of its own; -28 becomes 28.
std::int32_t ByteFile::CodeOf(std::int64_t result) {
  return result == 0 ? ShortWriteCode : static_cast<std::int32_t>(-result);
}

void ByteFile::Fail(std::int64_t negativeCode, IoStep step) const {
  throw FailedStep(static_cast<std::int32_t>(-negativeCode), path_, step);
}

// The caller's byte is changed only when the read succeeds.
void ByteFile::ReadByte(std::uint8_t& byte) {
  std::uint8_t cell = 0;
  const auto n = Pull(&cell, 1);
  if (n < 0) Fail(n, IoStep::Read);
  if (n == 0) throw IoFailure(EndOfFileCode, path_, IoStep::Read);
  byte = cell;
}

// The end of the file and a read error both give false.
bool ByteFile::TryReadByte(std::uint8_t& byte) {
  std::uint8_t cell = 0;
  if (Pull(&cell, 1) != 1) return false;
  byte = cell;
  return true;
}

void ByteFile::WriteByte(std::uint8_t byte) {
  const auto n = CurrentDisk().Write(fd_, &byte, 1);
  if (n != 1) throw FailedStep(CodeOf(n), path_, IoStep::Write);
}

// Tries the whole span before throwing, and then reports the last failure. If the second of three
// bytes is refused, the third is written right after the first, and the exception follows.
// WriteAll stops at the first failure instead.
void ByteFile::WriteBytes(std::span<const std::uint8_t> bytes) {
  std::int32_t lastFailure = 0;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto n = CurrentDisk().Write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else {
      // The write of this byte failed; the offset stays, and the next byte is tried there.
      lastFailure = CodeOf(n);
      ++done;
    }
  }
  if (lastFailure != 0) throw FailedStep(lastFailure, path_, IoStep::Write);
}

// A length of 0 is not believed for a file being read, since pipes and some system files report it
// while holding data. Such a file is read to its end, and the bytes are kept for Pull, as they may
// not be readable twice.
std::int64_t ByteFile::Size() {
  if (measured_ >= 0) return measured_;
  const auto size = CurrentDisk().Size(fd_);
  if (size < 0) Fail(size, IoStep::Measure);
  if (size > 0 || !reading_) return size;
  // Nothing has been read yet when a job measures its file, so its bytes start here.
  // The room grows as bytes come, so that a truly empty file costs one small read.
  std::vector<std::uint8_t> bytes(4096);
  std::size_t count = 0;
  for (;;) {
    if (count == bytes.size()) {
      // At this limit the count so far becomes the size; what follows is still in the descriptor,
      // where Pull reaches it later.
      if (count == kLongestMeasured) break;
      bytes.resize(std::min(2 * count, kLongestMeasured));
    }
    const auto n = CurrentDisk().Read(fd_, bytes.data() + count, bytes.size() - count);
    if (n < 0) Fail(n, IoStep::Read);
    if (n == 0) break;
    count += static_cast<std::size_t>(n);
  }
  bytes.resize(count);
  ahead_ = std::move(bytes);
  aheadAt_ = 0;
  measured_ = static_cast<std::int64_t>(count);
  return measured_;
}

void ByteFile::Close() {
  // The descriptor is given up before the close, so a failure thrown below does not lead the
  // destructor to close the same number again. A second Close does nothing.
  const int fd = std::exchange(fd_, -1);
  if (fd < 0) return;
  const int result = CurrentDisk().Close(fd);
  if (result < 0) Fail(result, IoStep::Close);
}

void ByteFile::TryClose() noexcept {
  const int fd = std::exchange(fd_, -1);
  if (fd >= 0) CurrentDisk().Close(fd);
}

// Pull may give short runs, so this loops until the span is full. On a failure the bytes already
// counted stay valid, and the code tells the end of the file from an error.
ByteFile::ReadRun ByteFile::ReadUpTo(std::span<std::uint8_t> into) {
  ReadRun run;
  while (run.count < into.size()) {
    const auto n = Pull(into.data() + run.count, into.size() - run.count);
    if (n <= 0) {
      run.failure = n == 0 ? EndOfFileCode : static_cast<std::int32_t>(-n);
      break;
    }
    run.count += static_cast<std::size_t>(n);
  }
  return run;
}

// Each error gives up one position, so the loop ends even if every read fails. With four bytes
// wanted, two read, one error and one more read, the third keeps its old value and the fourth is
// filled.
void ByteFile::TryReadEach(std::span<std::uint8_t> into) noexcept {
  std::size_t position = 0;
  while (position < into.size()) {
    const auto n = Pull(into.data() + position, into.size() - position);
    if (n > 0) {
      position += static_cast<std::size_t>(n);
    } else if (n == 0) {
      return;  // at the end of the file every later read yields nothing as well
    } else {
      ++position;  // this byte keeps its value; the next one is read from the same offset
    }
  }
}

void ByteFile::WriteAll(std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto n = CurrentDisk().Write(fd_, bytes.data() + done, bytes.size() - done);
    if (n <= 0) throw FailedStep(CodeOf(n), path_, IoStep::Write);
    done += static_cast<std::size_t>(n);
  }
}

// Tests only whether the file opens; no byte is read, and the result of the close is dropped.
std::optional<IoFailure> ReadFailure(const std::string& path) {
  try {
    ByteFile::OpenForReading(path).TryClose();
  } catch (const IoFailure& failure) {
    return failure;
  }
  return std::nullopt;
}

}  // namespace flashwright
