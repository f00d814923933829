#pragma once
// The four bios images that the program carries, and the choice between them and a
// custom bios file.
#include <cstdint>
#include <span>

namespace flashwright {

/// Where the linker takes the bios area from, in the order of the window's radio buttons.
enum class BiosChoice { Stock157, Monitor04, EuropeanFirst, EuropeanBlu, CustomFile };

/// The 32,768 bytes of a built-in image; CustomFile has none and throws std::invalid_argument.
std::span<const std::uint8_t, 32768> BiosImage(BiosChoice choice);

/// Whether the built-in images are the project's stand-ins, which boot no device.
bool BuiltinBiosAreStandIns() noexcept;

}  // namespace flashwright
