#include "unitbios/unitbios.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "language/Catalogue.h"

namespace flashwright {
namespace detail {
// The images of data/ (or FLASHWRIGHT_BIOS_DIR), one for each built-in slot, in order.
extern const std::uint8_t kBuiltinBios[kBuiltinBiosChoices.size()][BiosAreaSize];
}  // namespace detail

namespace {

struct BiosNames {
  BiosChoice choice;
  std::string_view key;
  const char* caption;  ///< English; said in the language spoken
};
// A row for each choice, in the enum's order. The build reads the built-in slots' keys from
// this table: the image of slot "european-first" is data/european_first.bin.
constexpr BiosNames kBiosNames[] = {
    {BiosChoice::Stock157, "stock157", N_("Original v1.5.7 bios")},
    {BiosChoice::Monitor04, "monitor04", N_("Bios v1.5.7 with Tolvane bios monitor 0.4")},
    {BiosChoice::EuropeanFirst, "european-first", N_("European fw's (first release) bios")},
    {BiosChoice::EuropeanBlu, "european-blu", N_("European fw's (gp32 blu's fw) bios")},
    {BiosChoice::CustomFile, "custom", N_("Custom bios file")},
};

constexpr bool EveryChoiceHasItsRow() {
  if (std::size(kBiosNames) != kBuiltinBiosChoices.size() + 1) return false;
  for (std::size_t i = 0; i < std::size(kBiosNames); ++i)
    if (static_cast<std::size_t>(kBiosNames[i].choice) != i) return false;
  return true;
}
static_assert(EveryChoiceHasItsRow(), "kBiosNames needs one row for each BiosChoice, in the enum's order");

}  // namespace

std::span<const std::uint8_t, BiosAreaSize> EmbeddedBiosImage(BiosChoice choice) {
  if (choice == BiosChoice::CustomFile) throw std::invalid_argument("A custom bios file has no built-in image");
  return std::span<const std::uint8_t, BiosAreaSize>(detail::kBuiltinBios[static_cast<std::size_t>(choice)],
                                                     BiosAreaSize);
}

std::string_view BiosKey(BiosChoice choice) noexcept { return kBiosNames[static_cast<int>(choice)].key; }

std::optional<BiosChoice> BiosChoiceFromKey(std::string_view key) noexcept {
  for (const auto& names : kBiosNames)
    if (names.key == key) return names.choice;
  return std::nullopt;
}

std::string_view BiosCaption(BiosChoice choice) noexcept { return Tr(kBiosNames[static_cast<int>(choice)].caption); }

std::string BuiltinBiosKeys(std::optional<BiosChoice> leftOut) {
  std::string text;
  for (BiosChoice choice : kBuiltinBiosChoices)
    // TRANSLATORS: between two items of a list: "stock157, monitor04".
    if (choice != leftOut) text += (text.empty() ? "" : TrIn("list separator", ", ")) + std::string(BiosKey(choice));
  return text;
}

bool BuiltinBiosAreStandIns() noexcept { return FLASHWRIGHT_STANDIN_BIOS != 0; }

BlankFill BlankFillOf(std::span<const std::uint8_t> area) noexcept {
  if (area.empty()) return BlankFill::None;
  const std::uint8_t first = area.front();
  if (first != 0x00 && first != 0xFF) return BlankFill::None;
  // Every byte must equal the first, so 00 00 FF is None although both values count as blank.
  if (!std::all_of(area.begin(), area.end(), [first](std::uint8_t b) { return b == first; })) return BlankFill::None;
  return first == 0 ? BlankFill::Zeros : BlankFill::Erased;
}

bool IsStandInBios(std::span<const std::uint8_t> area) noexcept {
  static constexpr std::string_view kNotice = "Flashwright stand-in bios";
  // The notice must lie wholly within the first 512 bytes; a shorter area is searched to its own
  // end, and an empty one gives false.
  const std::size_t reach = std::min<std::size_t>(area.size(), 0x200);
  const auto end = area.begin() + static_cast<std::ptrdiff_t>(reach);
  return std::search(area.begin(), end, kNotice.begin(), kNotice.end()) != end;
}

}  // namespace flashwright
