#pragma once
// The three jobs of the tool as plain operations over path texts; the window and the
// command line only gather their inputs and show what they return.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "firmware/IoFailure.h"
#include "firmware/StagedFile.h"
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
  NoGxb,               ///< the linker was given no gxb path
  BiosChoiceMismatch,  ///< the custom bios choice and the custom bios path disagree
  DestinationExists,   ///< a destination holds a file, and the caller refuses existing files
  SameBlockFile,       ///< an extraction's answer names the file of another of its blocks
  DestinationIsSlot,   ///< a destination is where a bios slot's file is looked for
};

/// Which of an operation's files a fact is about.
enum class FileRole {
  Image,       ///< the firmware image: the splitter's input, the linker's output
  Bios,        ///< the splitter's bios destination
  Gxb,         ///< the splitter's gxb destination, the linker's gxb input
  CustomBios,  ///< the linker's custom bios file
  Block,       ///< a block the extractor wrote
  Source,      ///< the extractor's multi-firmware file
  Dump,        ///< a bios to import into a slot: a bios file, or a firmware image whose bios is taken
  Snapshot,    ///< the picture of the screen the emulator takes
};

/// A file an outcome speaks of: one written, one refused, or a path that is empty.
struct FileFact {
  FileRole role = FileRole::Image;
  std::string path{};              ///< as the caller gave it; empty for a path left empty
  std::int64_t size = -1;          ///< bytes written, or found in a refused file; -1 when not known
  std::int64_t trailingZeros = 0;  ///< a split's gxb: the zero bytes after the payload left out of it
  std::int64_t replaced = -1;      ///< a file written: the size of the file it replaced; -1 when none
  friend bool operator==(const FileFact&, const FileFact&) = default;
};

/// What an operation decided, as the window shows it in a message box (its text and its
/// caption), and the facts behind it, which front ends word with ExplainOutcome.
struct OutcomeBox {
  OutcomeKind kind;
  std::string text;
  std::string caption;
  /// Done: each file written, then the inputs used. A refusal: the files at fault; an
  /// empty path: its role, with an empty path.
  std::vector<FileFact> files;
  /// A link that is done: the bios it used (CustomFile: the file is among `files`). A
  /// destination refused as a slot's file: that slot.
  std::optional<BiosChoice> bios;
  /// A link that is done: a bios of nothing but zeros or 0xFF bytes, which starts no device.
  BlankFill biosFill = BlankFill::None;
};

/// The box of a kind, from the one table of texts and captions.
[[nodiscard]] OutcomeBox Outcome(OutcomeKind kind, std::vector<FileFact> files = {});
/// A short, stable name for a kind, for scripts: "done", "empty-path", ...
[[nodiscard]] std::string_view OutcomeKindName(OutcomeKind kind);
/// Every kind, in the order of the table.
[[nodiscard]] std::span<const OutcomeKind> OutcomeKinds();

/// Nothing to show, or one box.
using OperationOutcome = std::optional<OutcomeBox>;
/// Asks the user for a destination path; nothing when the user cancels.
using ChooseSavePath = std::function<std::optional<std::string>()>;

/// Cuts a firmware image into its bios file and its gxb file, both put in place together
/// once both are written; a refusal or a failure leaves both as they were. Existing
/// destinations are replaced, or refused before anything is read. Throws IoFailure.
[[nodiscard]] OperationOutcome SplitFirmware(const std::string& firmwarePath, const std::string& biosPath,
                                             const std::string& gxbPath, Existing existing);
[[nodiscard]] OperationOutcome SplitFirmware(const std::string& firmwarePath, const std::string& biosPath,
                                             const std::string& gxbPath);

/// Builds a firmware image from a bios and a gxb file, at a path it asks for, put in place
/// only once it is whole; a refusal or a failure leaves that path as it was. An existing
/// image is replaced, or refused before anything is read. Throws IoFailure.
[[nodiscard]] OperationOutcome LinkFirmware(BiosChoice bios, const std::string& customBiosPath,
                                            const std::string& gxbPath, const ChooseSavePath& chooseSavePath,
                                            Existing existing);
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

/// One question of an extraction: the block, its number among the offered blocks (from 1),
/// how many are offered, and, when the question is asked again, why the answer before it was
/// refused (it named the multi-firmware file, the file of another block of this extraction,
/// or a file that is there where existing files are refused).
struct BlockAsk {
  const FirmwareBlock& block;
  std::size_t number = 0;
  std::size_t offered = 0;
  const OutcomeBox* refused = nullptr;
};

/// Asks where to write one offered block; nothing skips it. A question may end the
/// extraction by throwing; where every block is asked for first, nothing is written then.
using ChooseBlockPath = std::function<std::optional<std::string>(const BlockAsk& ask)>;

/// When an extraction asks its questions: each just before its block is written (a person
/// answering one at a time), or every one before the first block is written (a caller that
/// knows its answers, for whom a refusal must leave nothing half done).
enum class Asking { EachInTurn, AllFirst };

/// What an extraction did.
struct ExtractReport {
  std::int64_t sourceSize = -1;       ///< the multi-firmware file's length; -1 when it could not be told
  std::vector<FirmwareBlock> blocks;  ///< every marker of the file, offered or not
  std::size_t offered = 0;            ///< how many blocks were offered, and so asked for
  std::vector<FileFact> written;      ///< each block file written, in order
  std::size_t skipped = 0;            ///< offered blocks not written: their questions were cancelled
  /// The block whose file could not be written, when one could not; the extraction ended there.
  std::optional<FirmwareBlock> failed;
  std::size_t failedNumber = 0;  ///< its number among the offered blocks, from 1
  std::size_t notTried = 0;      ///< offered blocks after it that were to be written or asked for
};

/// A block file that could not be written, with what the extraction did before it.
class ExtractionFailure : public IoFailure {
 public:
  ExtractionFailure(const IoFailure& failure, ExtractReport report) : IoFailure(failure), report_(std::move(report)) {}
  [[nodiscard]] const ExtractReport& report() const noexcept { return report_; }

 private:
  ExtractReport report_;
};

/// Writes each offered block to a path asked for it, in the order of the markers; each
/// block file takes its place once it is whole, so a failure keeps the blocks finished
/// before it and leaves the failing one's path as it was. A cancelled question skips that
/// block. An answer that names the multi-firmware file, the file of another block of this
/// extraction (which it would replace), or, where existing files are refused, a file that is
/// there, is not taken: the question is asked again and told why.
/// Throws ExtractionFailure when a block file cannot be written.
ExtractReport ExtractFirmwares(const std::string& path, const ChooseBlockPath& chooseBlockPath,
                               Existing existing = Existing::Replace, Asking asking = Asking::EachInTurn);
/// The same, with a question that is told nothing about the block; an answer that is not
/// taken skips its block.
ExtractReport ExtractFirmwares(const std::string& path, const ChooseSavePath& chooseSavePath);

/// The name of a block's file: `pattern` with {name} standing for the multi-firmware file's
/// name less its extension and {n} for the block's number: ("dir/multi.bin", 2) -> "multi-2.gxb".
[[nodiscard]] std::string BlockFileName(const std::string& source, std::uint32_t number,
                                        std::string_view pattern = "{name}-{n}.gxb");

}  // namespace flashwright
