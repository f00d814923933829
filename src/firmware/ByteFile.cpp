#include "firmware/ByteFile.h"

#include <utility>

#include "firmware/Disk.h"
#include "firmware/IoFailure.h"

namespace flashwright {

ByteFile ByteFile::OpenForReading(const std::string& path) {
  const int fd = CurrentDisk().OpenForReading(path);
  if (fd < 0) throw FailedStep(-fd, path, IoStep::Open);
  return ByteFile(path, fd);
}

std::optional<ByteFile> ByteFile::TryOpenForReading(const std::string& path) {
  const int fd = CurrentDisk().OpenForReading(path);
  if (fd < 0) return std::nullopt;
  return ByteFile(path, fd);
}

ByteFile ByteFile::CreateForWriting(const std::string& path) {
  const int fd = CurrentDisk().CreateForWriting(path);
  if (fd < 0) throw FailedStep(-fd, path, IoStep::Create);
  return ByteFile(path, fd);
}

ByteFile::ByteFile(ByteFile&& other) noexcept : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  if (this != &other) {
    TryClose();
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

ByteFile::~ByteFile() { TryClose(); }

std::int32_t ByteFile::CodeOf(std::int64_t result) {
  return result == 0 ? ShortWriteCode : static_cast<std::int32_t>(-result);
}

void ByteFile::Fail(std::int64_t negativeCode, IoStep step) const {
  throw FailedStep(static_cast<std::int32_t>(-negativeCode), path_, step);
}

void ByteFile::ReadByte(std::uint8_t& byte) {
  std::uint8_t cell = 0;
  const auto n = CurrentDisk().Read(fd_, &cell, 1);
  if (n < 0) Fail(n, IoStep::Read);
  if (n == 0) throw IoFailure(EndOfFileCode, path_, IoStep::Read);
  byte = cell;
}

bool ByteFile::TryReadByte(std::uint8_t& byte) {
  std::uint8_t cell = 0;
  if (CurrentDisk().Read(fd_, &cell, 1) != 1) return false;
  byte = cell;
  return true;
}

void ByteFile::WriteByte(std::uint8_t byte) {
  const auto n = CurrentDisk().Write(fd_, &byte, 1);
  if (n != 1) throw FailedStep(CodeOf(n), path_, IoStep::Write);
}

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

std::int64_t ByteFile::Size() {
  const auto size = CurrentDisk().Size(fd_);
  if (size < 0) Fail(size, IoStep::Measure);
  return size;
}

void ByteFile::Close() {
  const int fd = std::exchange(fd_, -1);
  if (fd < 0) return;
  const int result = CurrentDisk().Close(fd);
  if (result < 0) Fail(result, IoStep::Close);
}

void ByteFile::TryClose() noexcept {
  const int fd = std::exchange(fd_, -1);
  if (fd >= 0) CurrentDisk().Close(fd);
}

ByteFile::ReadRun ByteFile::ReadUpTo(std::span<std::uint8_t> into) {
  ReadRun run;
  while (run.count < into.size()) {
    const auto n = CurrentDisk().Read(fd_, into.data() + run.count, into.size() - run.count);
    if (n <= 0) {
      run.failure = n == 0 ? EndOfFileCode : static_cast<std::int32_t>(-n);
      break;
    }
    run.count += static_cast<std::size_t>(n);
  }
  return run;
}

void ByteFile::TryReadEach(std::span<std::uint8_t> into) noexcept {
  std::size_t position = 0;
  while (position < into.size()) {
    const auto n = CurrentDisk().Read(fd_, into.data() + position, into.size() - position);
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

std::optional<IoFailure> ReadFailure(const std::string& path) {
  try {
    ByteFile::OpenForReading(path).TryClose();
  } catch (const IoFailure& failure) {
    return failure;
  }
  return std::nullopt;
}

}  // namespace flashwright
