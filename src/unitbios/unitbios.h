#pragma once
// The four bios images that the program carries, and the choice between them and a
// custom bios file.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace flashwright {

/// Where the linker takes the bios area from, in the order of the window's radio buttons.
enum class BiosChoice { Stock157, Monitor04, EuropeanFirst, EuropeanBlu, CustomFile };

/// The 32,768 bytes of a built-in image; CustomFile has none and throws std::invalid_argument.
[[nodiscard]] std::span<const std::uint8_t, 32768> BiosImage(BiosChoice choice);

/// The short name a script uses for a choice: "stock157", "monitor04", "european-first",
/// "european-blu" or "custom".
[[nodiscard]] std::string_view BiosKey(BiosChoice choice) noexcept;
/// The choice a short name stands for; nothing for an unknown name.
[[nodiscard]] std::optional<BiosChoice> BiosChoiceFromKey(std::string_view key) noexcept;
/// What a choice is, in words: "Original v1.5.7 bios", ...; "Custom bios file" for CustomFile.
[[nodiscard]] std::string_view BiosCaption(BiosChoice choice) noexcept;

/// Whether the built-in images are the project's stand-ins, which boot no device.
[[nodiscard]] bool BuiltinBiosAreStandIns() noexcept;

}  // namespace flashwright
