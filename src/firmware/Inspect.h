#pragma once
// What a file is and whether it is sound: a firmware image, a bios file, a gxb or any
// other file, with the hashes that identify it and the official dumps it may match.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "unitbios/unitbios.h"

namespace flashwright {

/// An official 524,288-byte firmware image whose hashes are published.
struct KnownFirmware {
  std::string_view version;
  std::string_view region;
  std::string_view crc32;  ///< lower-case hexadecimal
  std::string_view sha1;   ///< lower-case hexadecimal
};

/// The official dumps the program recognises.
[[nodiscard]] std::span<const KnownFirmware> KnownFirmwares();

/// The row of `table` whose SHA-1 is `sha1` (lower-case hexadecimal); nothing when none is.
[[nodiscard]] std::optional<KnownFirmware> FindKnownFirmware(std::string_view sha1,
                                                             std::span<const KnownFirmware> table = KnownFirmwares());

/// Hashes of some bytes, in lower-case hexadecimal.
[[nodiscard]] std::string Sha256Hex(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string Sha1Hex(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string Crc32Hex(std::span<const std::uint8_t> bytes);

enum class FileKind { Image, Bios, Gxb, Other };

/// What InspectFile found.
struct FileReport {
  FileKind kind = FileKind::Other;
  std::int64_t size = 0;
  std::string sha256;  ///< of the whole file; empty for another file, which is not read whole

  /// Image: its bios area; bios file: the whole file. Which built-in image it is, if any.
  std::optional<BiosChoice> builtinBios;
  std::string biosSha256;  ///< image and bios file

  // Image only.
  std::uint32_t headerLength = 0;   ///< the four payload header bytes, little-endian
  std::uint32_t payloadLength = 0;  ///< the payload up to its last non-zero byte, as a split finds it
  bool fillIsZero = false;          ///< every byte after the length the header gives is zero
  bool relinksIdentically = false;  ///< a split then a link with the split's bios gives these bytes back
  std::string sha1, crc32;
  std::optional<KnownFirmware> known;

  // Gxb only.
  bool gxbFits = false;  ///< at most 491,516 bytes: the linker takes it

  // Another file: its firmware markers in the first 524,288 bytes.
  std::uint32_t markers = 0;

  /// An image that relinks identically, a bios file, a gxb that fits; another file is not judged.
  [[nodiscard]] bool sound() const;
};

/// Inspects the file at `path`. A name ending in ".gxb" (any case) is a gxb; otherwise
/// 524,288 bytes are an image and 32,768 a bios file. Never reads past the first 524,288
/// bytes. Throws IoFailure when the file cannot be opened or read.
[[nodiscard]] FileReport InspectFile(const std::string& path);

}  // namespace flashwright
