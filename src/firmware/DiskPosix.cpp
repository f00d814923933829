// The disk of Linux and other POSIX systems: each call once, made again when a signal
// interrupted it, and errno turned into the Windows code of the same meaning.
#include "firmware/DiskPosix.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "firmware/IoFailure.h"
#include "firmware/Paths.h"

namespace flashwright {
namespace {

// A call interrupted by a signal has done nothing yet and is made again.
template <typename Call>
auto Retry(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

FileType TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return FileType::Regular;
  if (S_ISDIR(mode)) return FileType::Folder;
  if (S_ISLNK(mode)) return FileType::Link;
  if (S_ISFIFO(mode)) return FileType::Fifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileType::Device;
  return FileType::Other;
}

class PosixDisk final : public DiskInterface {
 public:
  explicit PosixDisk(const PosixCalls& calls) : call_(calls) {}

  int OpenForReading(const std::string& path) override {
    // A FIFO without a writer would block the open for as long as none comes; opened
    // without waiting, it is refused as a device is.
    const int fd = OpenNow(path, O_RDONLY);
    return fd < 0 ? Failed(path) : OnlyAFile(fd);
  }

  int OpenWaiting(const std::string& path) override {
    const int fd = Retry([&] { return call_.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0); });
    return fd < 0 ? Failed(path) : NotAFolder(fd);
  }

  int CreateForWriting(const std::string& path) override {
    const int fd = Retry([&] { return call_.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); });
    return fd < 0 ? Failed(path) : fd;
  }

  std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) override {
    const auto n = Retry([&] { return call_.read(fd, into, count); });
    return n < 0 ? Failed() : n;
  }

  std::int64_t Write(int fd, const std::uint8_t* from, std::size_t count) override {
    const auto n = Retry([&] { return call_.write(fd, from, count); });
    return n < 0 ? Failed() : n;
  }

  std::int64_t Size(int fd) override {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : Failed();
  }

  int Close(int fd) override {
    // Linux releases the descriptor even when close reports an error, so it is never retried.
    return ::close(fd) == 0 ? 0 : Failed();
  }

  int Stat(const std::string& path, FileStatus& status, bool followLinks) override {
    struct stat info {};
    if (Retry([&] { return followLinks ? call_.stat(path.c_str(), &info) : call_.lstat(path.c_str(), &info); }) != 0)
      return Failed(path);
    status = {static_cast<std::uint64_t>(info.st_dev),
              static_cast<std::uint64_t>(info.st_ino),
              TypeOf(info.st_mode),
              static_cast<std::uint32_t>(info.st_mode & 07777),
              static_cast<std::int64_t>(info.st_size),
              static_cast<std::uint32_t>(info.st_uid),
              static_cast<std::uint32_t>(info.st_gid)};
    return 0;
  }

  int ReadLink(const std::string& path, std::string& target) override {
    std::string buffer(256, '\0');
    for (;;) {
      const auto n = ::readlink(path.c_str(), buffer.data(), buffer.size());
      if (n < 0) return Failed(path);
      if (static_cast<std::size_t>(n) < buffer.size()) {
        buffer.resize(static_cast<std::size_t>(n));
        target = std::move(buffer);
        return 0;
      }
      buffer.resize(buffer.size() * 2);
    }
  }

  bool MayWrite(const std::string& path) override {
    FileStatus status;
    const bool folder = Stat(path, status, true) == 0 && status.type == FileType::Folder;
    return ::faccessat(AT_FDCWD, path.c_str(), folder ? W_OK | X_OK : W_OK, AT_EACCESS) == 0;
  }

  bool MayRead(const std::string& path) override { return ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0; }

  bool MayRun(const std::string& path) override { return ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0; }

  // A code without words of the program's own is an errno that no Windows code stands for.
  std::string CodeText(std::int32_t code) override {
    std::string text = std::strerror(code);
    if (text.rfind("Unknown error", 0) == 0) return {};
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
  }

  std::string PathKey(const std::string& text) override {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute = fs::absolute(text, error);
    if (error) return fs::path(text).lexically_normal().string();
    const fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal().string() : resolved.string();
  }

  int CreateUnique(const std::string& pattern, std::string& created) override {
    std::string path = pattern;
    const int fd = Retry([&] {
      path = pattern;
      return call_.mkostemp(path.data(), O_CLOEXEC);
    });
    if (fd < 0) return Failed(pattern);
    created = std::move(path);
    return fd;
  }

  int OpenInPlace(const std::string& path) override {
    const int fd = OpenNow(path, O_WRONLY);
    return fd < 0 ? Failed(path) : fd;
  }

  int Sync(int fd) override {
    return Retry([&] { return call_.fsync(fd); }) == 0 ? 0 : Failed();
  }

  int SetMode(int fd, std::uint32_t mode) override {
    return Retry([&] { return call_.fchmod(fd, static_cast<mode_t>(mode)); }) == 0 ? 0 : Failed();
  }

  int SetOwner(int fd, std::uint32_t owner, std::uint32_t group) override {
    return Retry([&] { return call_.fchown(fd, static_cast<uid_t>(owner), static_cast<gid_t>(group)); }) == 0
               ? 0
               : Failed();
  }

  std::uint32_t NewFileMode() override {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~static_cast<std::uint32_t>(mask);
  }

  int Rename(const std::string& from, const std::string& to) override {
    return Retry([&] { return call_.rename(from.c_str(), to.c_str()); }) == 0 ? 0 : Failed(to);
  }

  int RenameNoReplace(const std::string& from, const std::string& to) override {
    if (Retry([&] { return call_.renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE); }) == 0)
      return 0;
    if (errno != EINVAL && errno != ENOSYS) return Failed(to);
    // A file system that cannot rename without replacing still refuses a second name for a file.
    if (Retry([&] { return call_.link(from.c_str(), to.c_str()); }) != 0) return Failed(to);
    Retry([&] { return call_.unlink(from.c_str()); });
    return 0;
  }

  int Remove(const std::string& path) override {
    return Retry([&] { return call_.unlink(path.c_str()); }) == 0 ? 0 : Failed(path);
  }

  int MakeFolder(const std::string& path) override {
    return Retry([&] { return call_.mkdir(path.c_str(), 0777); }) == 0 ? 0 : Failed(path);
  }

  int RemoveFolder(const std::string& path) override {
    return Retry([&] { return call_.rmdir(path.c_str()); }) == 0 ? 0 : Failed(path);
  }

  int ListFolder(const std::string& path, std::vector<std::string>& names) override {
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr) return Failed(path);
    names.clear();
    while (const dirent* entry = ::readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    return 0;
  }

  std::string TemporaryFolder() override {
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  }

  int CreateUniqueFolder(const std::string& pattern, std::string& created) override {
    std::string path;
    char* made = nullptr;
    do {
      path = pattern;
      made = call_.mkdtemp(path.data());
    } while (made == nullptr && errno == EINTR);
    if (made == nullptr) return Failed(pattern);
    created = std::move(path);
    return 0;
  }

  int StandardStream(int which) override { return which; }

  bool IsTerminal(int fd) override { return ::isatty(fd) == 1; }

  std::size_t TerminalColumns(int fd) override {
    winsize size{};
    return ::isatty(fd) == 1 && ::ioctl(fd, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
  }

 private:
  // Opens without waiting (a FIFO's other end may never come), then makes the descriptor
  // blocking again for the reads and writes that follow.
  int OpenNow(const std::string& path, int flags) {
    const int fd = Retry([&] { return call_.open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666); });
    if (fd < 0) return fd;
    const int current = ::fcntl(fd, F_GETFL);
    if (current >= 0) ::fcntl(fd, F_SETFL, current & ~O_NONBLOCK);
    return fd;
  }

  // The code for the errno of the call that just failed, as a negative result.
  int Failed(const std::string& path = {}) { return -SystemErrorCode(errno, path, *this); }

  // Windows refuses to open a folder as a file; Linux would open it and fail at the first read.
  static int NotAFolder(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd);
      return -codes::AccessDenied;
    }
    return fd;
  }

  // A folder as Windows refuses it; a device or a FIFO as one that is not a file.
  static int OnlyAFile(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode))) {
      ::close(fd);
      return -codes::CannotOpenKind;
    }
    return NotAFolder(fd);
  }

  PosixCalls call_;
};

}  // namespace

const PosixCalls& RealPosixCalls() {
  static const PosixCalls calls = {
      [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      ::read,
      ::write,
      ::fsync,
      ::fchmod,
      ::fchown,
      ::stat,
      ::lstat,
      ::mkostemp,
      ::mkdtemp,
      ::rename,
      ::renameat2,
      ::link,
      ::unlink,
      ::mkdir,
      ::rmdir,
  };
  return calls;
}

std::unique_ptr<DiskInterface> MakePosixDisk(const PosixCalls& calls) { return std::make_unique<PosixDisk>(calls); }

DiskInterface& SystemDisk() {
  static PosixDisk disk(RealPosixCalls());
  return disk;
}

void FailWritesPastTheSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

PathStyle HostPathStyle() noexcept { return PathStyle::Posix; }

}  // namespace flashwright
