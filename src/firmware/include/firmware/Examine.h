#pragma once
// What a file is, without hashing it: a firmware image and its bios, a bios file, a gxb,
// or another file and its firmware markers. Facts only; Words.h says them. The window
// reads this when a path field is hovered; the command line's `info` adds hashes.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "firmware/BiosSlots.h"
#include "firmware/Operations.h"

namespace flashwright {

/// A published 524,288-byte firmware image, known by its hashes.
struct KnownFirmware {
  std::string_view version;
  std::string_view region;  ///< empty when it has none
  bool official = true;     ///< released by the maker of the device
  std::string_view name;    ///< in words: "official firmware 1.5.7 English"
  std::string_view crc32;   ///< lower-case hexadecimal
  std::string_view sha1;    ///< lower-case hexadecimal
};

/// The published images the program recognises.
[[nodiscard]] std::span<const KnownFirmware> KnownFirmwares();

/// The row of `table` whose SHA-1 is `sha1` (lower-case hexadecimal); nothing when none is.
[[nodiscard]] std::optional<KnownFirmware> FindKnownFirmware(std::string_view sha1,
                                                             std::span<const KnownFirmware> table = KnownFirmwares());

enum class FileKind { Image, Bios, Gxb, Other };

/// What a look at a file found.
struct FileReport {
  FileKind kind = FileKind::Other;
  std::int64_t size = 0;  ///< -1 when not known (a stream longer than 524,288 bytes)
  std::string sha256;     ///< of the whole file, once hashed; empty for another file

  /// Image: its bios area; bios file: the whole file. The slot whose bytes it is, if any:
  /// what fills the slot now (a user's file) or the image built into the program.
  std::optional<BiosChoice> builtinBios;
  /// Where the matching bytes came from: a user's file, or the program's own image.
  BiosSource builtinSource = BiosSource::StandIn;
  bool standInBios = false;              ///< one of the project's stand-ins, of this build or an earlier one
  BlankFill biosFill = BlankFill::None;  ///< a bios of nothing but zeros or 0xFF bytes
  std::string biosSha256;                ///< image and bios file, once hashed

  // Image only.
  std::uint32_t headerLength = 0;   ///< the four payload header bytes, little-endian
  std::uint32_t payloadLength = 0;  ///< the payload up to its last non-zero byte, as a split finds it
  bool fillIsZero = false;          ///< every byte after the length the header gives is zero
  bool relinksIdentically = false;  ///< a split then a link with the split's bios gives these bytes back
  std::string sha1, crc32;          ///< once hashed
  std::optional<KnownFirmware> known;
  /// Whether the image may be flashed: false with a stand-in or a blank bios, true with a
  /// known official dump or a real image built into the program, nothing when that cannot be told.
  std::optional<bool> fitForDevice;

  // Gxb only.
  bool gxbFits = false;  ///< at most 491,516 bytes: the linker takes it

  // Another file: its firmware markers in the first 524,288 bytes.
  std::uint32_t markers = 0;
  std::size_t offered = 0;  ///< blocks that lie wholly inside the first 524,288 bytes

  /// An image that relinks identically, a bios file, a gxb that fits; another file is not judged.
  [[nodiscard]] bool sound() const;
};

/// A hash of some bytes, in lower-case hexadecimal.
using HashFunction = std::function<std::string(std::span<const std::uint8_t> bytes)>;

/// Looks at the file at `path`. A name ending in ".gxb" (any case) is a gxb; otherwise
/// 524,288 bytes are an image and 32,768 a bios file. An image's SHA-1, by `sha1` (each
/// front end passes one of its own; none leaves it out), tells the published image it is,
/// and then whether it is fit for a device is settled. Never reads past the first 524,288
/// bytes; a file that is read whole is left in `bytes` when given. Throws IoFailure when
/// the file cannot be opened or read.
[[nodiscard]] FileReport ExamineFile(const std::string& path, const HashFunction& sha1 = {},
                                     std::vector<std::uint8_t>* bytes = nullptr);

}  // namespace flashwright
