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

  /// Creates a new empty file for writing, named after `pattern` with its last six
  /// characters ("XXXXXX") made unique; the descriptor, or -errno. `created` gets its path.
  virtual int CreateUnique(const std::string& pattern, std::string& created) = 0;
  /// Opens an existing file for writing where it stands, neither creating nor truncating
  /// it; a FIFO that nobody reads fails with -ENXIO instead of waiting. The descriptor, or -errno.
  virtual int OpenInPlace(const std::string& path) = 0;
  /// Writes an open file's bytes through to the disk: 0, or -errno.
  virtual int Sync(int fd) = 0;
  /// Sets an open file's permission bits: 0, or -errno.
  virtual int SetMode(int fd, std::uint32_t mode) = 0;
  /// Puts the file `from` in the place of `to`, replacing what was there: 0, or -errno.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  /// Removes a file: 0, or -errno.
  virtual int Remove(const std::string& path) = 0;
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
