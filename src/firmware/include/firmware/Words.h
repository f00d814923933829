#pragma once
// How the outcomes are put in words for people: one place for the lines that the window shows
// below a box and the command line prints, from the facts an outcome carries, each a whole
// sentence of the catalogue in the language spoken (Catalogue.h), English by default.
#include <cstdint>
#include <functional>
#include <string>

#include "firmware/BiosSlots.h"
#include "firmware/Examine.h"
#include "firmware/Operations.h"
#include "firmware/Paths.h"

namespace flashwright {

/// "40960" -> "40,960", as the language spoken groups digits (Spanish: "4096", "40.960").
[[nodiscard]] std::string Thousands(std::uint64_t value);
/// 0x1F000 -> "0x0001F000".
[[nodiscard]] std::string Hex32(std::uint64_t value);
/// "1 byte", "40,960 bytes".
[[nodiscard]] std::string ByteCount(std::int64_t count);

/// Whether words stand as a sentence of their own, with its capital and its full stop, or as a
/// part of a longer one: a warning after "warning: ", a row of a table. Each form is a text of
/// its own in the catalogue.
enum class Said { AsPart, AsSentence };

/// How a front end names a file in a sentence: the path as given, or only its name.
using NameOf = std::function<std::string(const std::string& path)>;
/// The path as it was given.
[[nodiscard]] std::string PathAsGiven(const std::string& path);

/// What a file of a role is, in words: "firmware image", "bios file", "gxb file", ...
[[nodiscard]] std::string RoleName(FileRole role);
/// A file of the wrong size against the size its role takes: "short.bin holds 100 bytes; a
/// firmware image holds exactly 524,288 bytes."
[[nodiscard]] std::string WrongSize(const FileFact& file, const NameOf& name = PathAsGiven);

/// The size a file of a role must have: "a bios file holds exactly 32,768 bytes".
[[nodiscard]] std::string SizeRule(FileRole role);

/// The lines (joined by newlines, no final one) that say what lies behind an outcome: which
/// file, its size and the limit for a refusal; what was written for "Done".
[[nodiscard]] std::string ExplainOutcome(const OutcomeBox& box, const NameOf& name = PathAsGiven);

/// `text` with its first letter small, to follow a colon: a sentence made a fragment of a
/// longer one. A word in capitals (MAME, a marker's "ED") keeps them.
[[nodiscard]] std::string AsFragment(std::string text);

/// Why a file step failed, in a few words: "the file does not exist", "the file is
/// read-only", ...
[[nodiscard]] std::string ExplainFailure(const IoFailure& failure);
/// A failed file step in one sentence for a person: "Could not create /out/a.gxb: a folder
/// on its path does not exist (code 3)."
[[nodiscard]] std::string SummarizeFailure(const IoFailure& failure);

/// What a stand-in bios does ("boots no device and runs only in an emulator"), in whole
/// sentences for the window: of an image just made with a stand-in, of a stand-in about to be
/// used, and of a build whose built-in slots all hold one.
[[nodiscard]] std::string StandInImageSentence();
[[nodiscard]] std::string StandInSentence();
[[nodiscard]] std::string StandInBuildSentence();

/// What a blank bios holds, in words: "all zero bytes", "all 0xFF bytes, as an erased chip reads".
[[nodiscard]] std::string BlankWords(BlankFill fill);
/// Why the image a link made will not start a device, one text each: an empty gxb, a blank
/// bios; none for an image that may. The image is made all the same.
[[nodiscard]] std::vector<std::string> BlankInputs(const OutcomeBox& box, Said said = Said::AsPart);

/// The lines that say what an extraction wrote and how many blocks it skipped.
[[nodiscard]] std::string ExplainExtraction(const ExtractReport& report, const NameOf& name = PathAsGiven);

/// The question for one block's file: "Save firmware 2 of 3 (40,960 bytes at 0x0001F000)".
[[nodiscard]] std::string BlockQuestion(const FirmwareBlock& block, std::size_t number, std::size_t offered);

/// Why an extraction offers nothing, in one sentence; empty when it offers a block.
[[nodiscard]] std::string WhyNothingIsOffered(const std::vector<FirmwareBlock>& blocks);
/// The same, after the file's name: "multi.bin: the file holds no firmware marker ...".
[[nodiscard]] std::string WhyNothingIsOfferedIn(const std::string& file, const std::vector<FirmwareBlock>& blocks);
/// The same, naming the file and its size: "multi.bin (1,000 bytes) holds no firmware marker ...".
[[nodiscard]] std::string WhyNothingIsOffered(const ExtractReport& report, const std::string& source,
                                              const NameOf& name = PathAsGiven);

/// Why a split and a link would not give an image back, in one sentence; empty when they would.
[[nodiscard]] std::string WhyItDoesNotRelink(const FileReport& report);
/// Why an image is or is not fit for a device, or why that cannot be told.
[[nodiscard]] std::string FitnessReason(const FileReport& report, Said said = Said::AsPart);
/// A published firmware's name in the language spoken: "official firmware 1.5.7 English".
[[nodiscard]] std::string KnownFirmwareName(const KnownFirmware& known);
/// The bios of an image or a bios file in words: "stock157 (Original v1.5.7 bios), a stand-in".
[[nodiscard]] std::string BiosWords(const FileReport& report);
/// What a file is, in one or two lines, as `info` and the window's path fields tell it.
[[nodiscard]] std::string SummarizeFile(const FileReport& report);

/// Where a slot's bytes come from, in words: "a stand-in built into the program", "built
/// into the program", or "from PATH".
[[nodiscard]] std::string BiosSourceText(BiosChoice choice);

/// A file passed over for a bios slot: "PATH (100 bytes, not 32,768)".
[[nodiscard]] std::string PassedOver(const IgnoredBiosFile& file);

}  // namespace flashwright
