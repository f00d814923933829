#pragma once
// One open file, read or written a byte per step. Checked steps throw IoFailure; tolerant
// steps report what happened and never throw. The bulk steps give the same bytes, offsets
// and failures as a run of single-byte steps, in a handful of system calls.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "firmware/IoFailure.h"

namespace flashwright {

class ByteFile {
 public:
  /// Opens an existing file for reading only (checked).
  [[nodiscard]] static ByteFile OpenForReading(const std::string& path);
  /// Opens an existing file for reading only; nothing when that fails (tolerant).
  [[nodiscard]] static std::optional<ByteFile> TryOpenForReading(const std::string& path);
  /// Creates a file, or truncates an existing one to 0 bytes, for writing (checked).
  [[nodiscard]] static ByteFile CreateForWriting(const std::string& path);

  ByteFile(ByteFile&& other) noexcept;
  ByteFile& operator=(ByteFile&& other) noexcept;
  ByteFile(const ByteFile&) = delete;
  ByteFile& operator=(const ByteFile&) = delete;
  /// Closes a file still open, tolerantly.
  ~ByteFile();

  /// Reads the byte at the offset (checked): 100 at the end of the file.
  void ReadByte(std::uint8_t& byte);
  /// Reads the byte at the offset; false leaves the byte and the offset as they were (tolerant).
  bool TryReadByte(std::uint8_t& byte);
  /// Writes one byte (checked): 101 when the system writes nothing.
  void WriteByte(std::uint8_t byte);
  /// Writes each byte in turn; every byte is attempted, then the code of the last
  /// failed write is raised (checked).
  void WriteBytes(std::span<const std::uint8_t> bytes);
  /// The file's length in bytes (checked). A file the system gives as 0 bytes long may hold
  /// bytes all the same (a /proc file is made as it is read): it is read to its end, up to
  /// kLongestMeasured bytes, which the reads that follow give back first; a read that fails
  /// then raises its failure. A truly empty file stays 0 bytes long.
  [[nodiscard]] std::int64_t Size();
  /// How far Size() reads a file the system gives no length for; one that goes on further is
  /// taken to be this long, more than any job takes.
  static constexpr std::size_t kLongestMeasured = (16u << 20) + 1;
  /// Closes the file (checked); it is closed afterwards all the same.
  void Close();
  /// Closes the file and ignores a failure (tolerant).
  void TryClose() noexcept;

  /// What a run of checked reads delivered before the first that would have failed.
  struct ReadRun {
    std::size_t count = 0;     ///< bytes stored, from the start of the span
    std::int32_t failure = 0;  ///< the code that read would have raised; 0 if none failed
  };
  /// Reads into `into` as successive ReadByte steps would, stopping where one would fail
  /// instead of raising, so the caller can first write out what came before (never throws).
  [[nodiscard]] ReadRun ReadUpTo(std::span<std::uint8_t> into);
  /// Fills `into` as successive TryReadByte steps would: a step that fails leaves its
  /// byte as it was and the offset where it was (tolerant).
  void TryReadEach(std::span<std::uint8_t> into) noexcept;
  /// Writes the bytes as successive WriteByte steps would: the bytes before the first
  /// failing write are in the file when it raises (checked).
  void WriteAll(std::span<const std::uint8_t> bytes);

  [[nodiscard]] const std::string& path() const noexcept { return path_; }

 private:
  friend class StagedFile;  // opens its files itself and names them after their destination
  ByteFile(std::string path, int fd) noexcept : path_(std::move(path)), fd_(fd) {}
  [[noreturn]] void Fail(std::int64_t negativeCode, IoStep step) const;
  static std::int32_t CodeOf(std::int64_t result);
  /// One read step: what Size() read ahead first, then the disk's; the count, or -code.
  std::int64_t Pull(std::uint8_t* into, std::size_t count);

  std::string path_;
  int fd_ = -1;
  std::vector<std::uint8_t> ahead_;  ///< what Size() read of a file the system gives no length for
  std::size_t aheadAt_ = 0;          ///< how much of it the reads have given back
  std::int64_t measured_ = -1;       ///< the length Size() counted; -1 until it has
  bool reading_ = false;             ///< opened for reading, and so one Size() may read to measure
};

/// Why a file cannot be read: the failure that opening it raises; nothing when it opens.
/// The scanner reads tolerantly and sees such a file as empty; this tells a person why.
[[nodiscard]] std::optional<IoFailure> ReadFailure(const std::string& path);

}  // namespace flashwright
