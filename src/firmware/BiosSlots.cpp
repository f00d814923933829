/*
 * Decides for each built-in BIOS choice whether a user's file replaces the embedded image, and
 * hands out the bytes. BiosSlotOf searches the folders on first need and keeps the answer in one
 * shared Set; BiosImage builds on it and reads a found file only when its bytes are first wanted.
 * LookAgainForBiosFiles empties that Set. SlotPlaces goes the other way, from a file's key to the
 * slot it would fill.
 */
#include "firmware/BiosSlots.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "firmware/Paths.h"
#include "firmware/WholeFile.h"
#include "unitbios/Layout.h"

namespace flashwright {
namespace {

// The first folder holding a regular file of exactly BiosAreaSize bytes wins and ends the search,
// so unfit files in later folders are not listed. If none fits, the embedded source set here
// remains.
BiosSlot Locate(BiosChoice choice) {
  BiosSlot slot{choice, BuiltinBiosAreStandIns() ? BiosSource::StandIn : BiosSource::BuiltIn, {}, {}};
  const std::string name = BiosFileName(choice);
  for (const std::string& folder : BiosSearchFolders()) {
    const std::string path = JoinPath(folder, name);
    FileStatus status;
    if (CurrentDisk().Stat(path, status, true) != 0) {
      // A link that leads nowhere, or round in a loop, lies there all the same, and is passed over.
      if (CurrentDisk().Stat(path, status, false) == 0) slot.ignored.push_back({path, -1});
      continue;
    }
    const bool regular = status.type == FileType::Regular;
    if (regular && status.size == BiosAreaSize) {
      slot.source = BiosSource::File;
      slot.path = path;
      break;
    }
    // A regular file of the wrong size is listed with that size; anything else, such as a folder,
    // gets -1.
    slot.ignored.push_back({path, regular ? status.size : -1});
  }
  return slot;
}

// Both arrays are indexed by SlotIndex. An empty optional means not searched yet, an empty vector
// not read yet.
struct Set {
  std::array<std::optional<BiosSlot>, kBuiltinBiosChoices.size()> slots;
  std::array<std::vector<std::uint8_t>, kBuiltinBiosChoices.size()> bytes;  // a user's file, once read
};

Set& TheSet() {
  static Set set;
  return set;
}

std::size_t SlotIndex(BiosChoice choice) {
  if (choice == BiosChoice::CustomFile) throw std::invalid_argument("A custom bios file fills no built-in slot");
  return static_cast<std::size_t>(choice);
}

}  // namespace

// For a user's file the span points into the shared Set, so it must not be used after
// LookAgainForBiosFiles.
std::span<const std::uint8_t, BiosAreaSize> BiosImage(BiosChoice choice) {
  const std::size_t index = SlotIndex(choice);
  const BiosSlot& slot = BiosSlotOf(choice);
  if (slot.source != BiosSource::File) return EmbeddedBiosImage(choice);
  auto& bytes = TheSet().bytes[index];
  if (bytes.empty()) {
    // The file had the right size when it was found; it must still give exactly that.
    FileBytes read = ReadWholeFile(slot.path, BiosAreaSize + 1);
    // The read may go one byte past the area, so that a grown file cannot pass as one of the right
    // size. Bytes are kept only after this check.
    if (read.bytes.size() != BiosAreaSize)
      throw IoFailure(read.bytes.size() < BiosAreaSize ? EndOfFileCode : codes::InvalidParameter, slot.path,
                      IoStep::Read);
    bytes = std::move(read.bytes);
  }
  return std::span<const std::uint8_t, BiosAreaSize>(bytes.data(), BiosAreaSize);
}

// The reference, too, lasts only until LookAgainForBiosFiles.
const BiosSlot& BiosSlotOf(BiosChoice choice) {
  auto& slot = TheSet().slots[SlotIndex(choice)];
  if (!slot) slot = Locate(choice);
  return *slot;
}

void LookAgainForBiosFiles() { TheSet() = Set{}; }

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

// Enters the file name of each built-in choice in each existing search folder, whether or not a
// file lies there.
SlotPlaces::SlotPlaces() {
  for (const std::string& folder : BiosSearchFolders()) {
    // Nothing can be written in a folder that is not there: a job would fail at it anyway.
    FileStatus status;
    if (CurrentDisk().Stat(folder, status, true) != 0 || status.type != FileType::Folder) continue;
    for (BiosChoice choice : kBuiltinBiosChoices)
      places_.emplace(FileKeyOf(JoinPath(folder, BiosFileName(choice))), choice);
  }
}

std::optional<BiosChoice> SlotPlaces::SlotAt(const FileKey& key) const {
  const auto place = places_.find(key);
  return place == places_.end() ? std::nullopt : std::optional(place->second);
}

std::optional<BiosChoice> SlotPlaces::SlotAt(const std::string& path) const {
  return path.empty() ? std::nullopt : SlotAt(FileKeyOf(path));
}

std::string BiosFileName(BiosChoice choice) { return std::string(BiosKey(choice)) + ".bin"; }

}  // namespace flashwright
