#pragma once
// The system calls under ByteFile, behind one small interface so that a test can make
// exactly one step fail with a chosen errno.
#include <cstddef>
#include <cstdint>
#include <string>

namespace flashwright {

/// One call each; a negative result is -errno.
class DiskInterface {
 public:
  virtual ~DiskInterface() = default;
  /// Opens an existing file for reading only; the descriptor, or -errno.
  virtual int OpenForReading(const std::string& path) = 0;
  /// Creates a file, or truncates an existing one, for writing; the descriptor, or -errno.
  virtual int CreateForWriting(const std::string& path) = 0;
  /// Reads at the current offset: the count read (0 at the end of the file), or -errno.
  virtual std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) = 0;
  /// Writes at the current offset: the count written, or -errno.
  virtual std::int64_t Write(int fd, const std::uint8_t* from, std::size_t count) = 0;
  /// The file's length in bytes, or -errno.
  virtual std::int64_t Size(int fd) = 0;
  /// Releases the descriptor whatever happens: 0, or -errno.
  virtual int Close(int fd) = 0;
};

/// The operating system itself.
DiskInterface& SystemDisk();

/// The disk that ByteFile uses now: the system's unless a ScopedDisk says otherwise.
DiskInterface& CurrentDisk();

/// Puts another disk under ByteFile for its lifetime (tests and measurements).
class ScopedDisk {
 public:
  explicit ScopedDisk(DiskInterface& disk);
  ~ScopedDisk();
  ScopedDisk(const ScopedDisk&) = delete;
  ScopedDisk& operator=(const ScopedDisk&) = delete;

 private:
  DiskInterface* previous_;
};

}  // namespace flashwright
