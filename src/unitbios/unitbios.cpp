#include "unitbios/unitbios.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"

namespace flashwright {
namespace detail {
extern const std::uint8_t kBuiltinBios[4][32768];
}

namespace {

constexpr std::size_t kBiosSize = 32768;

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

std::size_t SlotIndex(BiosChoice choice) {
  if (choice == BiosChoice::CustomFile) throw std::invalid_argument("A custom bios file has no built-in image");
  return static_cast<std::size_t>(choice);
}

// An XDG variable's value, or the default when it is unset or empty.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

BiosSlot Locate(BiosChoice choice) {
  BiosSlot slot{choice, BuiltinBiosAreStandIns() ? BiosSource::StandIn : BiosSource::BuiltIn, {}, {}};
  const std::string name = BiosFileName(choice);
  for (const std::string& folder : BiosSearchFolders()) {
    std::string path = folder;
    path.append("/").append(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(kBiosSize)) {
      slot.source = BiosSource::File;
      slot.path = path;
      break;
    }
    slot.ignored.push_back({path, S_ISREG(info.st_mode) ? static_cast<std::int64_t>(info.st_size) : -1});
  }
  return slot;
}

struct Set {
  std::array<std::optional<BiosSlot>, 4> slots;
  std::array<std::unique_ptr<std::uint8_t[]>, 4> bytes;  // a user's file, once read
};

Set& TheSet() {
  static Set set;
  return set;
}

}  // namespace

std::span<const std::uint8_t, 32768> EmbeddedBiosImage(BiosChoice choice) {
  return std::span<const std::uint8_t, 32768>(detail::kBuiltinBios[SlotIndex(choice)], kBiosSize);
}

std::span<const std::uint8_t, 32768> BiosImage(BiosChoice choice) {
  const std::size_t index = SlotIndex(choice);
  const BiosSlot& slot = BiosSlotOf(choice);
  if (slot.source != BiosSource::File) return EmbeddedBiosImage(choice);
  auto& bytes = TheSet().bytes[index];
  if (!bytes) {
    // The file had the right size when it was found; it must still give exactly that.
    auto buffer = std::make_unique<std::uint8_t[]>(kBiosSize + 1);
    ByteFile file = ByteFile::OpenForReading(slot.path);
    const auto read = file.ReadUpTo({buffer.get(), kBiosSize + 1});
    file.Close();
    if (read.count != kBiosSize)
      throw IoFailure(read.count < kBiosSize ? read.failure : 87, slot.path, IoStep::Read);
    bytes = std::move(buffer);
  }
  return std::span<const std::uint8_t, 32768>(bytes.get(), kBiosSize);
}

std::string_view BiosKey(BiosChoice choice) noexcept { return kBiosNames[static_cast<int>(choice)].key; }

std::optional<BiosChoice> BiosChoiceFromKey(std::string_view key) noexcept {
  for (const auto& names : kBiosNames)
    if (names.key == key) return names.choice;
  return std::nullopt;
}

std::string_view BiosCaption(BiosChoice choice) noexcept { return kBiosNames[static_cast<int>(choice)].caption; }

std::string BuiltinBiosKeys() {
  std::string text;
  for (BiosChoice choice : kBuiltinBiosChoices) text += (text.empty() ? "" : ", ") + std::string(BiosKey(choice));
  return text;
}

bool BuiltinBiosAreStandIns() noexcept { return FLASHWRIGHT_STANDIN_BIOS != 0; }

bool IsStandInBios(std::span<const std::uint8_t> area) noexcept {
  static constexpr std::string_view kNotice = "Flashwright stand-in bios";
  const std::size_t reach = std::min<std::size_t>(area.size(), 0x200);
  const auto end = area.begin() + static_cast<std::ptrdiff_t>(reach);
  return std::search(area.begin(), end, kNotice.begin(), kNotice.end()) != end;
}

const BiosSlot& BiosSlotOf(BiosChoice choice) {
  auto& slot = TheSet().slots[SlotIndex(choice)];
  if (!slot) slot = Locate(choice);
  return *slot;
}

std::string_view BiosSourceKey(BiosSource source) noexcept {
  switch (source) {
    case BiosSource::StandIn:
      return "stand-in";
    case BiosSource::BuiltIn:
      return "built-in";
    case BiosSource::File:
      break;
  }
  return "file";
}

bool BiosIsStandIn(BiosChoice choice) { return BiosSlotOf(choice).source == BiosSource::StandIn; }

std::string BiosSourceText(BiosChoice choice) {
  const BiosSlot& slot = BiosSlotOf(choice);
  switch (slot.source) {
    case BiosSource::StandIn:
      return "a stand-in built into the program";
    case BiosSource::BuiltIn:
      return "built into the program";
    case BiosSource::File:
      break;
  }
  return "from " + slot.path;
}

std::string BiosFileName(BiosChoice choice) { return std::string(BiosKey(choice)) + ".bin"; }

std::string UserBiosFolder() {
  std::string data = Environment("XDG_DATA_HOME");
  if (data.empty() || data.front() != '/') {
    const std::string home = Environment("HOME");
    if (home.empty()) return {};
    data = home + "/.local/share";
  }
  return data + "/flashwright/bios";
}

std::vector<std::string> BiosSearchFolders() {
  std::vector<std::string> folders;
  if (std::string user = UserBiosFolder(); !user.empty()) folders.push_back(std::move(user));
  std::string dirs = Environment("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    // Relative entries are not valid there and are ignored.
    if (!dir.empty() && dir.front() == '/') folders.push_back(dir + "/flashwright/bios");
    start = end + 1;
  }
  return folders;
}

}  // namespace flashwright
