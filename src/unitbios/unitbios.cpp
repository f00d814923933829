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

bool BuiltinBiosAreStandIns() noexcept { return FLASHWRIGHT_STANDIN_BIOS != 0; }

}  // namespace flashwright
