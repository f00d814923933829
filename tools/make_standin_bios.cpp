// Writes the four stand-in bios images that the build embeds when no real dumps are
// given. They look like the real set where the tests can see it (a shared ARM vector
// table, a monitor patch over the first image, two close European images) but hold
// pseudo-random bytes and boot nothing.
//
// Usage: make_standin_bios <folder>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Image = std::vector<std::uint8_t>;
constexpr std::size_t kSize = 32768;

struct Random {
  std::uint64_t state;
  std::uint8_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::uint8_t>(state >> 24);
  }
};

// "B target" at `address`, little-endian.
void PutBranch(Image& image, std::uint32_t address, std::uint32_t target) {
  const std::uint32_t word = 0xEA000000u | (((target - (address + 8)) >> 2) & 0x00FFFFFFu);
  for (std::uint32_t i = 0; i < 4; ++i) image[address + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

Image Body(std::uint64_t seed, const char* tag) {
  Image image(kSize);
  Random random{seed};
  for (auto& byte : image) byte = random.Next();
  // Reset, undefined instruction, SWI, prefetch abort, data abort, reserved, IRQ, FIQ.
  for (std::uint32_t vector = 0; vector < 8; ++vector) PutBranch(image, vector * 4, 0x100 + vector * 0x40);
  std::memcpy(image.data() + 0x40, tag, std::strlen(tag));
  return image;
}

void Overwrite(Image& image, std::size_t from, std::size_t count, std::uint64_t seed) {
  Random random{seed};
  for (std::size_t i = from; i < from + count; ++i) image[i] = random.Next();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const char* notice = "Flashwright stand-in bios: not a real bios, boots no device. ";

  Image stock = Body(0x9E3779B97F4A7C15ull, notice);

  // The monitor: its own handlers for the three exception vectors, patched over 2 KiB.
  Image monitor = stock;
  Overwrite(monitor, 0x7000, 0x800, 0xC2B2AE3D27D4EB4Full);
  for (std::uint32_t vector : {1u, 3u, 4u}) PutBranch(monitor, vector * 4, 0x7000 + vector * 0x100);

  // The European images: another body behind the same vector table, close to each other.
  Image europeanFirst = Body(0x165667B19E3779F9ull, notice);
  Image europeanBlu = europeanFirst;
  Overwrite(europeanBlu, 0x4000, 0x600, 0x27D4EB2F165667C5ull);

  const std::array<std::pair<const char*, const Image*>, 4> files = {{{"stock157.bin", &stock},
                                                                      {"monitor04.bin", &monitor},
                                                                      {"european_first.bin", &europeanFirst},
                                                                      {"european_blu.bin", &europeanBlu}}};
  for (const auto& [name, image] : files) {
    const std::string path = std::string(argv[1]) + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image->data()), static_cast<std::streamsize>(image->size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
