#pragma once
// The system calls under ByteFile, behind one small interface so that a test can make
// exactly one step fail with a chosen errno.
#include <cstddef>
#include <cstdint>
#include <string>

namespace flashwright {

/// What stat(2) tells of a path.
struct FileStatus {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint32_t mode = 0;  ///< type and permission bits, as st_mode
  std::int64_t size = 0;
};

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
  /// What the path names, following a final symbolic link or not: 0, or -errno.
  virtual int Stat(const std::string& path, FileStatus& status, bool followLinks) = 0;
};

/// The operating system itself.
[[nodiscard]] DiskInterface& SystemDisk();

/// The disk that ByteFile uses now: the system's unless a ScopedDisk says otherwise.
[[nodiscard]] DiskInterface& CurrentDisk();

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
