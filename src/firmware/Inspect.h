#pragma once
// What a file is and whether it is sound, with the hashes that identify it: ExamineFile
// and the published images it may match. Kept apart from the core so that the window
// links no crypto library.
#include <cstdint>
#include <span>
#include <string>

#include "firmware/Examine.h"

namespace flashwright {

/// Hashes of some bytes, in lower-case hexadecimal.
[[nodiscard]] std::string Sha256Hex(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string Sha1Hex(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string Crc32Hex(std::span<const std::uint8_t> bytes);

/// ExamineFile with the hashes of what it reads whole, the published image it is if any,
/// and the verdict on its fitness for a device. Throws IoFailure when the file cannot be
/// opened or read.
[[nodiscard]] FileReport InspectFile(const std::string& path);

}  // namespace flashwright
