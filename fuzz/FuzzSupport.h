#pragma once
// What the fuzz targets share: a private scratch folder on a fast file system, and whole
// files written and read back.
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

/// A folder made once per process, in /dev/shm when it exists (the targets write files on
/// every input); removed at exit.
const std::string& ScratchDir();

/// Replaces the file at `path` with `bytes`, with a run of `leadingZeros` zero bytes
/// before them left as a hole.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::uint64_t leadingZeros = 0);

/// The whole file, or an empty vector when it does not exist.
std::vector<std::uint8_t> ReadFile(const std::string& path);

/// Removes every entry of the scratch folder.
void ClearScratch();

/// Stops the process with a message, so libFuzzer records the input as a crash.
[[noreturn]] void Fail(const std::string& message);

}  // namespace fuzz
