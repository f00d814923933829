#pragma once
// The built-in bios slots of the linker. Each holds the image built into the program unless
// the user has put a bios file of their own in its place (see BiosSearchFolders); the slots
// are looked up when first needed and held until LookAgainForBiosFiles.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "firmware/SameFile.h"
#include "unitbios/unitbios.h"

namespace flashwright {

/// The 32,768 bytes of a slot: the user's file that fills it, else the image built into
/// the program. A user's file is read on the first call for its slot; a file that can no
/// longer be read whole then raises IoFailure. CustomFile has none: std::invalid_argument.
[[nodiscard]] std::span<const std::uint8_t, BiosAreaSize> BiosImage(BiosChoice choice);

/// Where a slot's bytes come from.
enum class BiosSource {
  StandIn,  ///< the stand-in built into the program
  BuiltIn,  ///< a real image built into the program
  File,     ///< a bios file of the user's, found at run time
};

/// A file that lay where a slot is looked for but was passed over.
struct IgnoredBiosFile {
  std::string path;
  std::int64_t size = 0;  ///< its size; -1 when it is not a regular file
};

/// A source's short name for scripts: "stand-in", "built-in" or "file".
[[nodiscard]] std::string_view BiosSourceKey(BiosSource source) noexcept;

/// What fills a slot.
struct BiosSlot {
  BiosChoice choice = BiosChoice::Stock157;
  BiosSource source = BiosSource::StandIn;
  std::string path;                      ///< File: the file
  std::vector<IgnoredBiosFile> ignored;  ///< files found first that are not 32,768-byte regular files
};

/// What fills a built-in slot, looked up (not read) on the first call and held until
/// LookAgainForBiosFiles.
[[nodiscard]] const BiosSlot& BiosSlotOf(BiosChoice choice);
/// Forgets every slot's lookup and the bytes read, so that the next call looks for the
/// files again. A program that stays open (the window) calls it before each use of the
/// slots, and so sees a file put in place or taken away meanwhile.
void LookAgainForBiosFiles();
/// Whether the bytes of a built-in slot are a stand-in: no user's file fills it and the
/// program carries stand-ins.
[[nodiscard]] bool BiosIsStandIn(BiosChoice choice);

/// The file name a slot is looked for under: "stock157.bin", ...
[[nodiscard]] std::string BiosFileName(BiosChoice choice);
// Where the slots' files are looked for differs by system: one file each, chosen by the build.

/// The user's own folder for bios files: on Linux $XDG_DATA_HOME/flashwright/bios (by
/// default ~/.local/share/flashwright/bios), on Windows %APPDATA%\Flashwright\bios; empty
/// when the environment names none.
[[nodiscard]] std::string UserBiosFolder();
/// Every folder searched for a slot's file, in order: the user's folder, then on Linux
/// DIR/flashwright/bios for each DIR of $XDG_DATA_DIRS (by default /usr/local/share:/usr/share),
/// on Windows the folder bios beside the program.
[[nodiscard]] std::vector<std::string> BiosSearchFolders();
/// Every place a slot's file is looked for (each slot's name in each folder that is searched),
/// each looked at once when made. A job writes none of them: a file of 32,768 bytes written
/// there would become that slot's bios, and any other would be passed over; `bios import` is
/// the one way to fill a slot.
class SlotPlaces {
 public:
  SlotPlaces();
  /// The slot whose file `key` names; nothing when it names none.
  [[nodiscard]] std::optional<BiosChoice> SlotAt(const FileKey& key) const;
  /// The same for a path; nothing for an empty one.
  [[nodiscard]] std::optional<BiosChoice> SlotAt(const std::string& path) const;

 private:
  std::map<FileKey, BiosChoice> places_;
};

/// Where the files are looked for, in words, for help texts.
[[nodiscard]] std::string BiosFoldersInWords();
/// Why there is no folder of the user's, in words.
[[nodiscard]] std::string NoUserBiosFolder();

}  // namespace flashwright
