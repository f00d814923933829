#include "firmware/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace flashwright {
namespace {

// A call interrupted by a signal has done nothing yet and is made again.
template <typename Call>
auto Retry(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

class PosixDisk final : public DiskInterface {
 public:
  int OpenForReading(const std::string& path) override {
    // A FIFO without a writer would block the open for as long as none comes; opened
    // without waiting, it reads as an empty file, and one with a writer reads as usual.
    const int fd = Retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) return -errno;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Windows refuses to open a folder as a file; Linux would open it and fail at the first read.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd);
      return -EISDIR;
    }
    return fd;
  }

  int CreateForWriting(const std::string& path) override {
    const int fd = Retry([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); });
    return fd < 0 ? -errno : fd;
  }

  std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) override {
    const auto n = Retry([&] { return ::read(fd, into, count); });
    return n < 0 ? -errno : n;
  }

  std::int64_t Write(int fd, const std::uint8_t* from, std::size_t count) override {
    const auto n = Retry([&] { return ::write(fd, from, count); });
    return n < 0 ? -errno : n;
  }

  std::int64_t Size(int fd) override {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -errno;
  }

  int Close(int fd) override {
    // Linux releases the descriptor even when close reports an error, so it is never retried.
    return ::close(fd) == 0 ? 0 : -errno;
  }

  int Stat(const std::string& path, FileStatus& status, bool followLinks) override {
    struct stat info {};
    if ((followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) return -errno;
    status = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
              static_cast<std::uint32_t>(info.st_mode), static_cast<std::int64_t>(info.st_size)};
    return 0;
  }

  int CreateUnique(const std::string& pattern, std::string& created) override {
    std::string path = pattern;
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return -errno;
    created = std::move(path);
    return fd;
  }

  int OpenInPlace(const std::string& path) override {
    const int fd = Retry([&] { return ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) return -errno;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
  }

  int Sync(int fd) override { return Retry([&] { return ::fsync(fd); }) == 0 ? 0 : -errno; }

  int SetMode(int fd, std::uint32_t mode) override {
    return ::fchmod(fd, static_cast<mode_t>(mode)) == 0 ? 0 : -errno;
  }

  int Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : -errno;
  }

  int Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : -errno; }
};

DiskInterface* current = nullptr;

}  // namespace

DiskInterface& SystemDisk() {
  static PosixDisk disk;
  return disk;
}

DiskInterface& CurrentDisk() { return current ? *current : SystemDisk(); }

ScopedDisk::ScopedDisk(DiskInterface& disk) : previous_(current) { current = &disk; }

ScopedDisk::~ScopedDisk() { current = previous_; }

}  // namespace flashwright
