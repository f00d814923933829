/*
 * Forwards disk calls, with their arguments and results unchanged, to another disk held by
 * reference. Each override goes through Pass(), which raises the count and hands back the disk
 * beneath, so the count and the forwarding can't drift apart. A derived disk overrides the few
 * calls it wants to change and calls the DiskProxy version for the rest of the work, which keeps
 * those calls counted. Since a proxy is itself a DiskInterface, one can be laid over another.
 */
#pragma once
// A disk that passes every call on to another and counts them: the base of the test disks
// that change a few calls and leave the rest to the disk beneath.
#include "firmware/Disk.h"

namespace flashwright::test {

class DiskProxy : public DiskInterface {
 public:
  // The disk beneath is borrowed, not owned, so it must outlive the proxy. Without an argument the
  // calls go to SystemDisk().
  explicit DiskProxy(DiskInterface& inner = SystemDisk()) : inner_(inner) {}

  int OpenForReading(const std::string& path) override { return Pass().OpenForReading(path); }
  // Forwards to its own namesake, so a derived disk that overrides OpenForReading alone leaves
  // this way of opening a file unchanged.
  int OpenWaiting(const std::string& path) override { return Pass().OpenWaiting(path); }
  int CreateForWriting(const std::string& path) override { return Pass().CreateForWriting(path); }
  std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) override { return Pass().Read(fd, into, count); }
  std::int64_t Write(int fd, const std::uint8_t* from, std::size_t count) override {
    return Pass().Write(fd, from, count);
  }
  std::int64_t Size(int fd) override { return Pass().Size(fd); }
  int Close(int fd) override { return Pass().Close(fd); }
  int Stat(const std::string& path, FileStatus& status, bool followLinks) override {
    return Pass().Stat(path, status, followLinks);
  }
  int ReadLink(const std::string& path, std::string& target) override { return Pass().ReadLink(path, target); }
  bool MayWrite(const std::string& path) override { return Pass().MayWrite(path); }
  bool MayRead(const std::string& path) override { return Pass().MayRead(path); }
  bool MayRun(const std::string& path) override { return Pass().MayRun(path); }
  std::string CodeText(std::int32_t code) override { return Pass().CodeText(code); }
  std::string PathKey(const std::string& path) override { return Pass().PathKey(path); }
  int CreateUnique(const std::string& pattern, std::string& created) override {
    return Pass().CreateUnique(pattern, created);
  }
  int OpenInPlace(const std::string& path) override { return Pass().OpenInPlace(path); }
  int Sync(int fd) override { return Pass().Sync(fd); }
  int SetMode(int fd, std::uint32_t mode) override { return Pass().SetMode(fd, mode); }
  int SetOwner(int fd, std::uint32_t owner, std::uint32_t group) override { return Pass().SetOwner(fd, owner, group); }
  std::uint32_t NewFileMode() override { return Pass().NewFileMode(); }
  int Rename(const std::string& from, const std::string& to) override { return Pass().Rename(from, to); }
  int RenameNoReplace(const std::string& from, const std::string& to) override {
    return Pass().RenameNoReplace(from, to);
  }
  int Remove(const std::string& path) override { return Pass().Remove(path); }
  int MakeFolder(const std::string& path) override { return Pass().MakeFolder(path); }
  int RemoveFolder(const std::string& path) override { return Pass().RemoveFolder(path); }
  int ListFolder(const std::string& path, std::vector<std::string>& names) override {
    return Pass().ListFolder(path, names);
  }
  std::string TemporaryFolder() override { return Pass().TemporaryFolder(); }
  int CreateUniqueFolder(const std::string& pattern, std::string& created) override {
    return Pass().CreateUniqueFolder(pattern, created);
  }
  int StandardStream(int which) override { return Pass().StandardStream(which); }
  bool IsTerminal(int fd) override { return Pass().IsTerminal(fd); }
  std::size_t TerminalColumns(int fd) override { return Pass().TerminalColumns(fd); }

  /// How many calls it has passed on.
  [[nodiscard]] int calls() const { return calls_; }

 protected:
  // For a derived disk that needs the disk beneath without raising the count; a call made through
  // this reference is not seen by calls().
  DiskInterface& inner() { return inner_; }

 private:
  // The count goes up before the call is made, so a call that fails beneath counts too. A new
  // override must use this rather than inner_, or calls() would miss it.
  DiskInterface& Pass() {
    ++calls_;
    return inner_;
  }

  DiskInterface& inner_;
  int calls_ = 0;
};

}  // namespace flashwright::test
