#include "unitbios/unitbios.h"

#include <stdexcept>

namespace flashwright {
namespace detail {
extern const std::uint8_t kBuiltinBios[4][32768];
}

std::span<const std::uint8_t, 32768> BiosImage(BiosChoice choice) {
  switch (choice) {
    case BiosChoice::Stock157:
    case BiosChoice::Monitor04:
    case BiosChoice::EuropeanFirst:
    case BiosChoice::EuropeanBlu:
      return std::span<const std::uint8_t, 32768>(detail::kBuiltinBios[static_cast<int>(choice)], 32768);
    case BiosChoice::CustomFile:
      break;
  }
  throw std::invalid_argument("A custom bios file has no built-in image");
}

namespace {
struct BiosNames {
  BiosChoice choice;
  std::string_view key;
  std::string_view caption;
};
constexpr BiosNames kBiosNames[] = {
    {BiosChoice::Stock157, "stock157", "Original v1.5.7 bios"},
    {BiosChoice::Monitor04, "monitor04", "Bios v1.5.7 with Tolvane bios monitor 0.4"},
    {BiosChoice::EuropeanFirst, "european-first", "European fw's (first release) bios"},
    {BiosChoice::EuropeanBlu, "european-blu", "European fw's (gp32 blu's fw) bios"},
    {BiosChoice::CustomFile, "custom", "Custom bios file"},
};
}  // namespace

std::string_view BiosKey(BiosChoice choice) noexcept { return kBiosNames[static_cast<int>(choice)].key; }

std::optional<BiosChoice> BiosChoiceFromKey(std::string_view key) noexcept {
  for (const auto& names : kBiosNames)
    if (names.key == key) return names.choice;
  return std::nullopt;
}

std::string_view BiosCaption(BiosChoice choice) noexcept { return kBiosNames[static_cast<int>(choice)].caption; }

bool BuiltinBiosAreStandIns() noexcept { return FLASHWRIGHT_STANDIN_BIOS != 0; }

}  // namespace flashwright
