// What every system's hashes share: hexadecimal, and the CRC-32 of zlib.
#include "info/Hashes.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace flashwright {

std::string HexOf(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(bytes.size() * 2, '0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return text;
}

std::string Crc32Hex(std::span<const std::uint8_t> bytes) {
  uLong crc = ::crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB a call; the files here are far smaller, but take it in slices.
  for (std::size_t done = 0; done < bytes.size();) {
    const auto slice = static_cast<uInt>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    crc = ::crc32(crc, bytes.data() + done, slice);
    done += slice;
  }
  const std::array<std::uint8_t, 4> big = {static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
                                           static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)};
  return HexOf(big);
}

}  // namespace flashwright
