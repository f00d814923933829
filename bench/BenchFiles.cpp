/*
 * Fills the benchmark inputs with noise from fixed seeds, so repeated runs work on the same bytes.
 * LayOut takes its paths from NamesIn, which touches no disk, so a later process given the same
 * folder finds the files written earlier. The image carries the same payload that is saved alone
 * as the gxb.
 */
#include "BenchFiles.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "firmware/Firmware.h"
#include "support/Plant.h"

namespace flashwright::bench {
namespace {

std::vector<std::uint8_t> Noise(std::size_t count, std::uint32_t seed) {
  std::vector<std::uint8_t> bytes(count);
  for (auto& byte : bytes) {
    seed = seed * 1664525u + 1013904223u;
    // The low bit keeps every byte non-zero, so a split, which trims trailing zeros, returns the
    // whole payload.
    byte = static_cast<std::uint8_t>((seed >> 24) | 1);
  }
  return bytes;
}

void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

BenchFiles NamesIn(const std::string& folder) {
  return {folder + "/image.bin",  folder + "/in.gxb",
          folder + "/custom.bin", folder + "/multi.bin",
          folder + "/bios.out",   folder + "/gxb.out",
          folder + "/image.out",  {folder + "/1.out", folder + "/2.out", folder + "/3.out"}};
}

BenchFiles LayOut(const std::string& folder) {
  BenchFiles files = NamesIn(folder);
  const auto gxb = Noise(400'000, 1);
  Save(files.gxb, gxb);
  Save(files.customBios, Noise(BiosAreaSize, 2));
  auto image = Noise(BiosAreaSize, 3);
  // The payload length, low byte first: 0x061A80 is 400,000, so it must change with the size of
  // `gxb`.
  image.insert(image.end(), {0x80, 0x1A, 0x06, 0x00});
  image.insert(image.end(), gxb.begin(), gxb.end());
  image.resize(FirmwareImageSize, 0);
  Save(files.image, image);

  auto multi = Noise(600'000, 4);
  // 0x45 is 'E', the first byte of a block marker; clearing it before planting leaves no chance
  // markers in the noise.
  for (auto& byte : multi)
    if (byte == 0x45) byte = 0x47;
  for (std::size_t i = 0; i < 3; ++i) {
    // The last block is 120,000 bytes and ends at 520,000, inside the 524,288 bytes that are
    // scanned.
    test::PlantBlock(multi, static_cast<std::ptrdiff_t>(BlockStarts[i]),
                     static_cast<std::uint32_t>(100'000 + 10'000 * i));
  }
  Save(files.multi, multi);
  return files;
}

}  // namespace flashwright::bench
