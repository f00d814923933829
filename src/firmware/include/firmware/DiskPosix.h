#pragma once
// The disk of POSIX systems, built over a table of the C library's calls, so that a test
// can make one call fail the way only the system can (a signal that interrupts it).
#include <sys/stat.h>
#include <sys/types.h>

#include <memory>

#include "firmware/Disk.h"

namespace flashwright {

/// The system calls a POSIX disk makes, each with the C library's own signature.
struct PosixCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* into, size_t count);
  ssize_t (*write)(int fd, const void* from, size_t count);
  int (*fsync)(int fd);
  int (*fchmod)(int fd, mode_t mode);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*stat)(const char* path, struct stat* info);
  int (*lstat)(const char* path, struct stat* info);
  int (*mkostemp)(char* pattern, int flags);
  char* (*mkdtemp)(char* pattern);
  int (*rename)(const char* from, const char* to);
  int (*renameat2)(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);
  int (*link)(const char* from, const char* to);
  int (*unlink)(const char* path);
  int (*mkdir)(const char* path, mode_t mode);
  int (*rmdir)(const char* path);
};

/// The C library's calls themselves.
[[nodiscard]] const PosixCalls& RealPosixCalls();

/// A disk that makes its calls through `calls`; each is made again when a signal
/// interrupts it. SystemDisk() is one over RealPosixCalls().
[[nodiscard]] std::unique_ptr<DiskInterface> MakePosixDisk(const PosixCalls& calls);

}  // namespace flashwright
