#pragma once
// A disk held in memory: files and folders by their path, no system call at all. The
// tests that compare the operations with the one-byte-at-a-time way run on it, where a
// million small steps cost microseconds each rather than a system call each.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "firmware/Disk.h"

namespace flashwright::test {

class MemoryDisk final : public DiskInterface {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// Makes a folder; its parent need not be there.
  void AddFolder(const std::string& path);
  /// Puts a file in place of whatever was at `path`.
  void AddFile(const std::string& path, const Bytes& bytes);
  /// Every file in `folder` (not below it), by name, with its bytes, in name order.
  [[nodiscard]] std::vector<std::pair<std::string, Bytes>> FilesIn(const std::string& folder) const;

  int OpenForReading(const std::string& path) override;
  int OpenWaiting(const std::string& path) override { return OpenForReading(path); }
  int CreateForWriting(const std::string& path) override;
  std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) override;
  std::int64_t Write(int fd, const std::uint8_t* from, std::size_t count) override;
  std::int64_t Size(int fd) override;
  int Close(int fd) override;
  int Stat(const std::string& path, FileStatus& status, bool followLinks) override;
  int ReadLink(const std::string& path, std::string& target) override;
  bool MayWrite(const std::string&) override { return true; }
  bool MayRead(const std::string&) override { return true; }
  bool MayRun(const std::string&) override { return false; }
  std::string CodeText(std::int32_t) override { return {}; }
  std::string PathKey(const std::string& path) override { return path; }
  int CreateUnique(const std::string& pattern, std::string& created) override;
  int OpenInPlace(const std::string& path) override;
  int Sync(int fd) override;
  int SetMode(int fd, std::uint32_t mode) override;
  int SetOwner(int, std::uint32_t, std::uint32_t) override { return 0; }
  std::uint32_t NewFileMode() override { return 0644; }
  int Rename(const std::string& from, const std::string& to) override;
  int RenameNoReplace(const std::string& from, const std::string& to) override;
  int Remove(const std::string& path) override;
  int MakeFolder(const std::string& path) override;
  int RemoveFolder(const std::string& path) override;
  int ListFolder(const std::string& path, std::vector<std::string>& names) override;
  std::string TemporaryFolder() override { return "/tmp"; }
  int CreateUniqueFolder(const std::string& pattern, std::string& created) override;
  int StandardStream(int which) override { return -1 - which; }
  bool IsTerminal(int) override { return false; }
  std::size_t TerminalColumns(int) override { return 0; }

 private:
  struct File {
    Bytes bytes;
    std::uint32_t mode = 0644;
    std::uint64_t inode = 0;
  };
  struct Descriptor {
    std::shared_ptr<File> file;  ///< kept while open, as a removed or renamed file is
    std::size_t offset = 0;
  };
  /// The negative code for a path where nothing is: 2 in a folder that is there, else 3.
  int Missing(const std::string& path) const;
  /// A descriptor for an open file, or nullptr.
  Descriptor* Find(int fd);
  int Open(std::shared_ptr<File> file);
  /// `pattern` with its last six characters made into a name nothing has.
  std::string UniqueName(const std::string& pattern);

  std::map<std::string, std::shared_ptr<File>> files_;
  std::set<std::string> folders_;
  std::vector<Descriptor> open_;  ///< by descriptor; an empty file pointer is closed
  std::uint64_t nextInode_ = 1;
  std::uint64_t nextUnique_ = 0;
};

}  // namespace flashwright::test
