#pragma once
// The bios choices of the linker and the images built into the program: their keys,
// captions and bytes, and how a stand-in is told. Constant data; no file is read here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "unitbios/Layout.h"

namespace flashwright {

/// Where the linker takes the bios area from, in the order of the window's radio buttons: the
/// built-in slots, then a bios file of the user's, which stays last. A slot is its choice here,
/// its row of names in unitbios.cpp and its image in data/; every count follows from this list.
enum class BiosChoice { Stock157, Monitor04, EuropeanFirst, EuropeanBlu, CustomFile };

/// The built-in slots, in order: every choice before CustomFile.
inline constexpr auto kBuiltinBiosChoices = [] {
  std::array<BiosChoice, static_cast<std::size_t>(BiosChoice::CustomFile)> choices{};
  for (std::size_t i = 0; i < choices.size(); ++i) choices[i] = static_cast<BiosChoice>(i);
  return choices;
}();

/// The image built into the program for a slot. CustomFile has none: std::invalid_argument.
[[nodiscard]] std::span<const std::uint8_t, BiosAreaSize> EmbeddedBiosImage(BiosChoice choice);

/// The short name a script uses for a choice: "stock157", "monitor04", "european-first",
/// "european-blu" or "custom".
[[nodiscard]] std::string_view BiosKey(BiosChoice choice) noexcept;
/// The choice a short name stands for; nothing for an unknown name.
[[nodiscard]] std::optional<BiosChoice> BiosChoiceFromKey(std::string_view key) noexcept;
/// What a choice is, in words: "Original v1.5.7 bios", ...; "Custom bios file" for CustomFile.
[[nodiscard]] std::string_view BiosCaption(BiosChoice choice) noexcept;
/// The built-in slots' keys between commas, "stock157, monitor04, european-first,
/// european-blu"; without `leftOut`'s where one is named.
[[nodiscard]] std::string BuiltinBiosKeys(std::optional<BiosChoice> leftOut = std::nullopt);

/// Whether the images built into the program are the project's stand-ins, which boot no device.
[[nodiscard]] bool BuiltinBiosAreStandIns() noexcept;
/// What a bios area holds when it holds nothing: none, all zero bytes, or all 0xFF bytes (an
/// erased flash chip). A bios of either starts no device.
enum class BlankFill { None, Zeros, Erased };
/// The fill of a bios area; None for no bytes at all.
[[nodiscard]] BlankFill BlankFillOf(std::span<const std::uint8_t> area) noexcept;

/// Whether a bios area is one of the project's stand-ins, of this build or an earlier one:
/// each carries a plain-text notice near its start.
[[nodiscard]] bool IsStandInBios(std::span<const std::uint8_t> area) noexcept;

}  // namespace flashwright
