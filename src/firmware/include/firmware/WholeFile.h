#pragma once
// A whole file read or written in one step, for the jobs that need no byte-by-byte rules:
// the sequences of open, read up to a limit and check, or stage, write, close and commit.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "firmware/StagedFile.h"

namespace flashwright {

/// What ReadWholeFile found.
struct FileBytes {
  std::int64_t size = 0;            ///< the file's length as the system gives it
  std::vector<std::uint8_t> bytes;  ///< its bytes from the first, up to the limit or its end
};

/// Reads a file from its first byte until its end or `limit` bytes. Throws IoFailure when
/// it cannot be opened, measured or read.
[[nodiscard]] FileBytes ReadWholeFile(const std::string& path, std::size_t limit);

/// Writes `bytes` as the whole of `path`, through a staged file: it takes the place of what
/// was there only once it is whole. The size of the file it replaced, or -1 when it replaced
/// none. Throws IoFailure.
std::int64_t WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes,
                            Existing existing = Existing::Replace);

/// Reads a stream until its end or `limit` bytes: standard input for "-", else the file at
/// `path`, waiting for a FIFO's writer as a shell's commands do. Throws IoFailure.
[[nodiscard]] std::vector<std::uint8_t> ReadStream(const std::string& path, std::size_t limit);
/// Writes `bytes` to standard output as they are. Throws IoFailure, naming it "-".
void WriteStandardOutput(std::span<const std::uint8_t> bytes);

}  // namespace flashwright
