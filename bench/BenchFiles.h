#pragma once
// The inputs that the benchmarks and the probe work on, laid out in one folder.
#include <string>

namespace flashwright::bench {

struct BenchFiles {
  std::string image, gxb, customBios, multi;           // inputs
  std::string biosOut, gxbOut, imageOut, blockOut[3];  // destinations
};

/// The names of the files in `folder`.
BenchFiles NamesIn(const std::string& folder);
/// Writes the inputs into `folder` and names every file.
BenchFiles LayOut(const std::string& folder);

/// Where the blocks of `multi` lie: three of them, 100 KiB to 120 KiB each.
inline constexpr std::size_t BlockStarts[3] = {1'000, 200'000, 400'000};

}  // namespace flashwright::bench
