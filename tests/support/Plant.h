#pragma once
// Firmware markers and block lengths planted into bytes that stand for a multi-firmware
// file: a block starts 30 bytes before its marker "E D ? ? E D", and its 24-bit length
// sits at block offsets 20 to 22.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace flashwright::test {

/// The marker's four fixed bytes at `at`; the two between them are left as they are.
inline void PlantMarker(std::vector<std::uint8_t>& bytes, std::size_t at) {
  bytes[at] = 0x45, bytes[at + 1] = 0x44, bytes[at + 4] = 0x45, bytes[at + 5] = 0x44;
}

/// A block at `start`: its length, then its marker; a length that would lie before the
/// file's first byte is left out.
inline void PlantBlock(std::vector<std::uint8_t>& bytes, std::ptrdiff_t start, std::uint32_t length) {
  if (start + 20 >= 0) {
    const auto at = static_cast<std::size_t>(start + 20);
    bytes[at] = static_cast<std::uint8_t>(length);
    bytes[at + 1] = static_cast<std::uint8_t>(length >> 8);
    bytes[at + 2] = static_cast<std::uint8_t>(length >> 16);
  }
  PlantMarker(bytes, static_cast<std::size_t>(start + 30));
}

}  // namespace flashwright::test
