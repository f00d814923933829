#pragma once
// Sizes of a GP32 firmware image: bios area, payload header, payload and zero fill.
#include <cstdint>

namespace flashwright {

inline constexpr std::int64_t FirmwareImageSize = 524'288, BiosAreaSize = 32'768, PayloadHeaderSize = 4,
                              PayloadOffset = 32'772, MaxPayloadSize = 491'516;
static_assert(PayloadOffset == BiosAreaSize + PayloadHeaderSize);
static_assert(MaxPayloadSize == FirmwareImageSize - PayloadOffset);

}  // namespace flashwright
