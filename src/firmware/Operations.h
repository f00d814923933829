#pragma once
// The three jobs of the tool as plain operations over path texts; the window and the
// command line only gather their inputs and show what they return.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "unitbios/unitbios.h"

namespace flashwright {

/// What an operation's own checks decided; front ends branch on this, never on the text.
enum class OutcomeKind {
  Done,                ///< the job is complete
  EmptyPath,           ///< a path the job needs is empty
  BadSize,             ///< the firmware image is not 524,288 bytes
  BadGxbOrBios,        ///< the gxb is too large or the custom bios is not 32,768 bytes
  DestinationIsInput,  ///< a destination names a file the job reads
  SameDestinations,    ///< both of the splitter's destinations name one file
};

/// A message box for the window to show: its text and its caption, one OK button, no icon.
struct OutcomeBox {
  OutcomeKind kind;
  std::string text;
  std::string caption;
  friend bool operator==(const OutcomeBox&, const OutcomeBox&) = default;
};

/// The box of a kind, from the one table of texts and captions.
[[nodiscard]] OutcomeBox Outcome(OutcomeKind kind);
/// A short, stable name for a kind, for scripts: "done", "empty-path", ...
[[nodiscard]] std::string_view OutcomeKindName(OutcomeKind kind);

/// Nothing to show, or one box.
using OperationOutcome = std::optional<OutcomeBox>;
/// Asks the user for a destination path; nothing when the user cancels.
using ChooseSavePath = std::function<std::optional<std::string>()>;

/// Cuts a firmware image into its bios file and its gxb file. Throws IoFailure.
[[nodiscard]] OperationOutcome SplitFirmware(const std::string& firmwarePath, const std::string& biosPath,
                                             const std::string& gxbPath);

/// Builds a firmware image from a bios and a gxb file, at a path it asks for. Throws IoFailure.
[[nodiscard]] OperationOutcome LinkFirmware(BiosChoice bios, const std::string& customBiosPath,
                                            const std::string& gxbPath, const ChooseSavePath& chooseSavePath);

/// One firmware marker of a multi-firmware file and the block it heads.
struct FirmwareBlock {
  std::uint32_t number = 0;        ///< its place in the listing, counting from 1
  std::uint32_t markerOffset = 0;  ///< where "ED??ED" stands in the file
  std::int64_t start = 0;          ///< the block's first byte: the marker's offset less 30 (may be negative)
  std::uint32_t length = 0;        ///< the 24-bit length at block offsets 20..22; 0 when they lie before the file
  bool offered = false;            ///< the block lies wholly inside the first 524,288 bytes
  friend bool operator==(const FirmwareBlock&, const FirmwareBlock&) = default;
};

/// Every firmware marker in the first 524,288 bytes of a file, in ascending order. Reads
/// tolerantly: an empty path, a file that cannot be opened or bytes that cannot be read
/// count as zero bytes; never fails.
[[nodiscard]] std::vector<FirmwareBlock> ScanFirmwares(const std::string& path);

/// Counts the firmware markers in the first 524,288 bytes of a file; never fails.
[[nodiscard]] std::uint32_t CountFirmwares(const std::string& path);

/// Asks where to write one offered block: the block, its number among the offered blocks
/// (from 1) and how many are offered; nothing skips it.
using ChooseBlockPath =
    std::function<std::optional<std::string>(const FirmwareBlock& block, std::size_t number, std::size_t offered)>;

/// Writes each offered block to a path asked for it, in the order of the markers. A
/// cancelled question, or the multi-firmware file itself as the answer, skips that block.
/// Throws IoFailure when a block file cannot be written.
void ExtractFirmwares(const std::string& path, const ChooseBlockPath& chooseBlockPath);
/// The same, with a question that is told nothing about the block.
void ExtractFirmwares(const std::string& path, const ChooseSavePath& chooseSavePath);

/// Whether two paths name one file: the same inode for existing files (links and `..`
/// paths included); for files not there yet, the same absolute path once the links of
/// the folders that exist are resolved.
[[nodiscard]] bool SameFile(const std::string& a, const std::string& b);

/// Where writing to `path` writes: the end of its chain of symbolic links, followed even
/// when the last one dangles; `path` itself when it is no link.
[[nodiscard]] std::string FollowFinalLinks(const std::string& path);

}  // namespace flashwright
