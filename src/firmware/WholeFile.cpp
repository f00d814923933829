#include "firmware/WholeFile.h"

#include <algorithm>

#include "firmware/ByteFile.h"
#include "firmware/Disk.h"
#include "firmware/IoFailure.h"

namespace flashwright {
namespace {

constexpr const char* kStandardStreamName = "-";

}  // namespace

FileBytes ReadWholeFile(const std::string& path, std::size_t limit) {
  FileBytes whole;
  ByteFile file = ByteFile::OpenForReading(path);
  whole.size = file.Size();
  whole.bytes.resize(std::min(limit, static_cast<std::size_t>(std::max<std::int64_t>(whole.size, 0))));
  const auto read = file.ReadUpTo(whole.bytes);
  // A file may end sooner than it said; a read that fails otherwise is a failure.
  if (read.failure != 0 && read.failure != EndOfFileCode) throw FailedStep(read.failure, path, IoStep::Read);
  whole.bytes.resize(read.count);
  file.Close();
  return whole;
}

std::int64_t WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes, Existing existing) {
  StagedFile out(path, existing);
  out.Open().WriteAll(bytes);
  out.Close();
  out.Commit();
  return out.replaced();
}

std::vector<std::uint8_t> ReadStream(const std::string& path, std::size_t limit) {
  DiskInterface& disk = CurrentDisk();
  const bool standard = path == kStandardStreamName;
  const int in = standard ? disk.StandardStream(0) : disk.OpenWaiting(path);
  if (in < 0) throw FailedStep(-in, path, IoStep::Open);
  std::vector<std::uint8_t> bytes(limit);
  std::size_t count = 0;
  std::int64_t failed = 0;
  while (count < limit) {
    const auto n = disk.Read(in, bytes.data() + count, limit - count);
    if (n <= 0) {
      failed = n;
      break;
    }
    count += static_cast<std::size_t>(n);
  }
  if (!standard) disk.Close(in);
  if (failed < 0) throw FailedStep(static_cast<std::int32_t>(-failed), path, IoStep::Read);
  bytes.resize(count);
  return bytes;
}

void WriteStandardOutput(std::span<const std::uint8_t> bytes) {
  DiskInterface& disk = CurrentDisk();
  const int out = disk.StandardStream(1);
  for (std::size_t done = 0; done < bytes.size();) {
    const auto n = disk.Write(out, bytes.data() + done, bytes.size() - done);
    // Zero progress counts as a failure too, because otherwise the loop would ask for the same
    // bytes forever.
    if (n <= 0)
      throw IoFailure(n < 0 ? static_cast<std::int32_t>(-n) : ShortWriteCode, kStandardStreamName, IoStep::Write);
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace flashwright
