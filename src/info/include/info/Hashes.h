#pragma once
// Hashes of bytes, in lower-case hexadecimal: one interface, one implementation per system
// (OpenSSL and zlib on Linux, Windows' own CNG and zlib on Windows), chosen by the build.
#include <cstdint>
#include <span>
#include <string>

namespace flashwright {

[[nodiscard]] std::string Sha256Hex(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string Sha1Hex(std::span<const std::uint8_t> bytes);
/// The CRC-32 of zip and PNG, most significant byte first.
[[nodiscard]] std::string Crc32Hex(std::span<const std::uint8_t> bytes);

/// Bytes as lower-case hexadecimal, two digits a byte.
[[nodiscard]] std::string HexOf(std::span<const std::uint8_t> bytes);

}  // namespace flashwright
