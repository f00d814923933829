#pragma once
// A disk over another that fails one chosen step of one chosen file, once or from then
// on, and counts the calls it passes on.
#include <cstdint>
#include <map>
#include <string>

#include "support/DiskProxy.h"

namespace flashwright::test {

/// The steps a fault can strike. A staged destination's temporary file counts as its
/// destination: creating it (or opening the destination in place) is Create, writing it
/// through to the disk is Sync, and putting it in place is Rename.
enum class Step { Open, Create, Read, Write, Size, Close, Sync, Rename };

struct Fault {
  Step step = Step::Read;
  const char* file = "";    ///< the final name of the path it strikes
  std::int64_t offset = 0;  ///< for reads and writes: the byte whose step fails; for renames: how many pass first
  int error = 5;            ///< the errno; 0 on a write makes it write nothing and report success
  bool persistent = false;  ///< keeps failing every later such step at or past the offset
};

class FaultDisk final : public DiskProxy {
 public:
  explicit FaultDisk(Fault fault, DiskInterface& inner = SystemDisk()) : DiskProxy(inner), fault_(fault) {}
  explicit FaultDisk(DiskInterface& inner = SystemDisk()) : DiskProxy(inner), armed_(false) {}

  int OpenForReading(const std::string& path) override;
  int CreateForWriting(const std::string& path) override;
  std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) override;
  std::int64_t Write(int fd, const std::uint8_t* from, std::size_t count) override;
  std::int64_t Size(int fd) override;
  int Close(int fd) override;
  int CreateUnique(const std::string& pattern, std::string& created) override;
  int OpenInPlace(const std::string& path) override;
  int Sync(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int RenameNoReplace(const std::string& from, const std::string& to) override;

  /// How many read and write calls went to the disk beneath.
  int transfers() const { return transfers_; }

 private:
  struct Open {
    std::string name;
    std::int64_t offset = 0;
  };
  bool Strikes(Step step, const std::string& name);
  bool StrikesRename(const std::string& from, const std::string& to);
  /// The fault's error as the disk's negative code, for a step on `path`.
  int Failure(const std::string& path);
  /// For a transfer of `count` bytes at the file's offset: the count to pass on, or -code.
  std::int64_t Limit(Step step, const Open& file, std::size_t count);

  Fault fault_;
  bool armed_ = true;
  std::map<int, Open> open_;
  int transfers_ = 0;
  std::int64_t renames_ = 0;  ///< renames of the fault's file so far
};

}  // namespace flashwright::test
