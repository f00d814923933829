/*
 * Each override hands its arguments to one borrowed disk and returns that disk's answer unchanged,
 * so result codes, short counts and descriptors are those of the disk beneath. A derived disk
 * overrides the calls it wants to alter and reaches the plain behaviour through the DiskProxy
 * version of the same call. No state is kept besides the reference, so proxies can be stacked,
 * each one over the next.
 */
#pragma once
// A disk that passes every call on to another: the base of the test disks that change a
// few calls and leave the rest to the disk beneath.
#include "firmware/Disk.h"

namespace flashwright::test {

class DiskProxy : public DiskInterface {
 public:
  // The disk is borrowed, not owned, and must outlive the proxy. Without an argument the proxy
  // stands over the system's disk.
  explicit DiskProxy(DiskInterface& inner = SystemDisk()) : inner_(inner) {}

  // The descriptor returned is the inner disk's own number, so it has meaning only when given back
  // to that same disk or a proxy over it.
  int OpenForReading(const std::string& path) override { return inner_.OpenForReading(path); }
  int OpenWaiting(const std::string& path) override { return inner_.OpenWaiting(path); }
  int CreateForWriting(const std::string& path) override { return inner_.CreateForWriting(path); }
  std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) override { return inner_.Read(fd, into, count); }
  std::int64_t Write(int fd, const std::uint8_t* from, std::size_t count) override {
    return inner_.Write(fd, from, count);
  }
  std::int64_t Size(int fd) override { return inner_.Size(fd); }
  int Close(int fd) override { return inner_.Close(fd); }
  // The inner disk fills the caller's status directly; the same holds for the other calls with an
  // output argument.
  int Stat(const std::string& path, FileStatus& status, bool followLinks) override {
    return inner_.Stat(path, status, followLinks);
  }
  int ReadLink(const std::string& path, std::string& target) override { return inner_.ReadLink(path, target); }
  bool MayWrite(const std::string& path) override { return inner_.MayWrite(path); }
  bool MayRead(const std::string& path) override { return inner_.MayRead(path); }
  bool MayRun(const std::string& path) override { return inner_.MayRun(path); }
  std::string CodeText(std::int32_t code) override { return inner_.CodeText(code); }
  std::string PathKey(const std::string& path) override { return inner_.PathKey(path); }
  int CreateUnique(const std::string& pattern, std::string& created) override {
    return inner_.CreateUnique(pattern, created);
  }
  int OpenInPlace(const std::string& path) override { return inner_.OpenInPlace(path); }
  int Sync(int fd) override { return inner_.Sync(fd); }
  int SetMode(int fd, std::uint32_t mode) override { return inner_.SetMode(fd, mode); }
  std::uint32_t NewFileMode() override { return inner_.NewFileMode(); }
  int Rename(const std::string& from, const std::string& to) override { return inner_.Rename(from, to); }
  int RenameNoReplace(const std::string& from, const std::string& to) override {
    return inner_.RenameNoReplace(from, to);
  }
  int Remove(const std::string& path) override { return inner_.Remove(path); }
  int MakeFolder(const std::string& path) override { return inner_.MakeFolder(path); }
  int RemoveFolder(const std::string& path) override { return inner_.RemoveFolder(path); }
  int ListFolder(const std::string& path, std::vector<std::string>& names) override {
    return inner_.ListFolder(path, names);
  }
  std::string TemporaryFolder() override { return inner_.TemporaryFolder(); }
  int CreateUniqueFolder(const std::string& pattern, std::string& created) override {
    return inner_.CreateUniqueFolder(pattern, created);
  }
  int StandardStream(int which) override { return inner_.StandardStream(which); }
  bool IsTerminal(int fd) override { return inner_.IsTerminal(fd); }

 protected:
  // Lets a derived disk hand the disk beneath to a helper that needs a DiskInterface, bypassing
  // the derived overrides.
  DiskInterface& inner() { return inner_; }

 private:
  // A reference cannot be reseated, so a proxy keeps the same inner disk for life and cannot be
  // assigned to.
  DiskInterface& inner_;
};

}  // namespace flashwright::test
