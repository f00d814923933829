// Writes the stand-in bios images, one for each built-in slot, that the build embeds when no
// real dumps are given. Each holds the project's open boot loader behind its reset vector (the
// source is src/unitbios/loader/standin_loader.S), so an image linked with it starts its
// payload in MAME's gp32 machine; a plain-text notice near its start says what it is.
// Elsewhere it looks like the real set where the tests can see it (a shared ARM vector table,
// a monitor patch over the first image, two close European images) and holds pseudo-random
// bytes. It sets up nothing a device needs and starts no GP32.
//
// Usage: make_standin_bios <folder>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Image = std::vector<std::uint8_t>;
constexpr std::size_t kSize = 32768;

// The boot loader, as arm-none-eabi-as assembles standin_loader.S (a test compares).
constexpr std::uint32_t kLoader[] = {
    0xE3A00902, 0xE5901000, 0xE3C114FF, 0xE3510000, 0x0A00000E, 0xE59F2038, 0xE1510002, 0x8A00000B,
    0xE2803004, 0xE3A04303, 0xE1A06004, 0xE2811003, 0xE3C11003, 0xE4935004, 0xE4845004, 0xE2511004,
    0x1AFFFFFB, 0xE321F0D3, 0xE3A0D532, 0xE12FFF16, 0xEAFFFFFE, 0x00077FFC,
};
constexpr std::uint32_t kNoticeAt = 0x40;
constexpr std::uint32_t kLoaderAt = 0x200;
constexpr std::uint32_t kHandlersAt = 0x300;  // one loop for each exception, 16 bytes apart
constexpr std::uint32_t kStop = 0xEAFFFFFE;   // "b ." : stops where it stands

constexpr const char* kNotice =
    "Flashwright stand-in bios. Not an official GP32 bios: its open boot loader starts a "
    "firmware in an emulator (MAME's gp32) and sets up nothing a device needs. Never flash it "
    "to a GP32.";

struct Random {
  std::uint64_t state;
  std::uint8_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::uint8_t>(state >> 24);
  }
};

void PutWord(Image& image, std::uint32_t address, std::uint32_t word) {
  for (std::uint32_t i = 0; i < 4; ++i) image[address + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

// "B target" at `address`, little-endian.
void PutBranch(Image& image, std::uint32_t address, std::uint32_t target) {
  PutWord(image, address, 0xEA000000u | (((target - (address + 8)) >> 2) & 0x00FFFFFFu));
}

Image Body(std::uint64_t seed) {
  Image image(kSize);
  Random random{seed};
  for (auto& byte : image) byte = random.Next();
  // Reset goes to the loader; undefined instruction, SWI, prefetch abort, data abort,
  // reserved, IRQ and FIQ each to a loop of their own.
  PutBranch(image, 0, kLoaderAt);
  for (std::uint32_t vector = 1; vector < 8; ++vector) {
    PutBranch(image, vector * 4, kHandlersAt + vector * 0x10);
    PutWord(image, kHandlersAt + vector * 0x10, kStop);
  }
  std::memset(image.data() + kNoticeAt, 0, kLoaderAt - kNoticeAt);
  std::memcpy(image.data() + kNoticeAt, kNotice, std::strlen(kNotice));
  for (std::size_t i = 0; i < std::size(kLoader); ++i)
    PutWord(image, kLoaderAt + static_cast<std::uint32_t>(4 * i), kLoader[i]);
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
  static_assert(sizeof(kLoader) <= kHandlersAt - kLoaderAt);
  if (std::strlen(kNotice) >= kLoaderAt - kNoticeAt) return 1;

  Image stock = Body(0x9E3779B97F4A7C15ull);

  // The monitor: its own handlers for the three exception vectors, patched over 2 KiB.
  Image monitor = stock;
  Overwrite(monitor, 0x7000, 0x800, 0xC2B2AE3D27D4EB4Full);
  for (std::uint32_t vector : {1u, 3u, 4u}) {
    PutBranch(monitor, vector * 4, 0x7000 + vector * 0x100);
    PutWord(monitor, 0x7000 + vector * 0x100, kStop);
  }

  // The European images: another body behind the same vector table, close to each other.
  Image europeanFirst = Body(0x165667B19E3779F9ull);
  Image europeanBlu = europeanFirst;
  Overwrite(europeanBlu, 0x4000, 0x600, 0x27D4EB2F165667C5ull);

  // One file for each built-in slot, named as the build looks for it.
  const std::pair<const char*, const Image*> files[] = {{"stock157.bin", &stock},
                                                        {"monitor04.bin", &monitor},
                                                        {"european_first.bin", &europeanFirst},
                                                        {"european_blu.bin", &europeanBlu}};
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
