#pragma once
// The three jobs of the tool as plain operations over path texts; the window only
// gathers their inputs and shows what they return.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "unitbios/unitbios.h"

namespace flashwright {

/// A message box for the window to show: its text and its caption, one OK button, no icon.
struct OutcomeBox {
  std::string text;
  std::string caption;
  friend bool operator==(const OutcomeBox&, const OutcomeBox&) = default;
};
/// Nothing to show, or one box.
using OperationOutcome = std::optional<OutcomeBox>;
/// Asks the user for a destination path; nothing when the user cancels.
using ChooseSavePath = std::function<std::optional<std::string>()>;

/// Shown when a destination would overwrite a file that the operation reads.
inline constexpr const char* DestinationIsInputText = "A destination file is also an input file";
/// Shown when both of the splitter's destinations name one file.
inline constexpr const char* SameDestinationsText = "Both destination files are the same file";

/// Cuts a firmware image into its bios file and its gxb file. Throws IoFailure.
OperationOutcome SplitFirmware(const std::string& firmwarePath, const std::string& biosPath,
                               const std::string& gxbPath);

/// Builds a firmware image from a bios and a gxb file, at a path it asks for. Throws IoFailure.
OperationOutcome LinkFirmware(BiosChoice bios, const std::string& customBiosPath, const std::string& gxbPath,
                              const ChooseSavePath& chooseSavePath);

/// Counts the firmware markers in the first 524,288 bytes of a file; never fails.
std::uint32_t CountFirmwares(const std::string& path);

/// Writes the block of each firmware marker to a path asked for it, in the order of the
/// markers. A cancelled question, or the multi-firmware file itself as the answer, skips
/// that block. Throws IoFailure when a block file cannot be written.
void ExtractFirmwares(const std::string& path, const ChooseSavePath& chooseSavePath);

/// Whether two paths name one file: the same inode for existing files (links and `..`
/// paths included); for files not there yet, the same absolute path once the links of
/// the folders that exist are resolved.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace flashwright
