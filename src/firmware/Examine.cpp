#include "firmware/Examine.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "firmware/Layout.h"
#include "firmware/Words.h"

namespace flashwright {
namespace {

// The published images: the four official dumps, and a community multi firmware, as an
// emulator's ROM list gives them.
constexpr KnownFirmware kKnownFirmwares[] = {
    {"1.0.0", "Korean", true, "official firmware 1.0.0 Korean", "d9925ac9", "3604d0d7210ed72eddd3e3e0c108f1102508423c"},
    {"1.5.6", "Korean", true, "official firmware 1.5.6 Korean", "667fb1c8", "d179ab8e96411272b6a1d683e59da752067f9da8"},
    {"1.5.7", "English", true, "official firmware 1.5.7 English", "b1e35643",
     "1566bc2a27980602e9eb501cf8b2d62939bfd1e5"},
    {"1.6.6", "European", true, "official firmware 1.6.6 European", "4548a840",
     "1ad0cab0af28fb45c182e5e8c87ead2aaa4fffe1"},
    {"2", "", false, "unofficial community multi firmware, version 2", "7ddaaaeb",
     "5a85278f721beb3b00125db5c912d1dc552c5897"},
};

bool NamesAGxb(const std::string& path) {
  if (path.size() < 4) return false;
  std::string suffix = path.substr(path.size() - 4);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
  return suffix == ".gxb";
}

bool Same(std::span<const std::uint8_t> area, std::span<const std::uint8_t, 32768> image) {
  return std::equal(area.begin(), area.end(), image.begin(), image.end());
}

void IdentifyBios(std::span<const std::uint8_t> area, FileReport& report) {
  report.standInBios = IsStandInBios(area);
  for (BiosChoice choice : kBuiltinBiosChoices) {
    if (BiosSlotOf(choice).source != BiosSource::File) continue;
    try {
      if (Same(area, BiosImage(choice))) {
        report.builtinBios = choice;
        report.builtinSource = BiosSource::File;
        return;
      }
    } catch (const IoFailure&) {
      // A user's file that can no longer be read matches nothing.
    }
  }
  for (BiosChoice choice : kBuiltinBiosChoices) {
    if (Same(area, EmbeddedBiosImage(choice))) {
      report.builtinBios = choice;
      report.builtinSource = BuiltinBiosAreStandIns() ? BiosSource::StandIn : BiosSource::BuiltIn;
      return;
    }
  }
}

void ExamineImage(std::span<const std::uint8_t> image, FileReport& report) {
  IdentifyBios(image.first(BiosAreaSize), report);
  const auto header = image.subspan(BiosAreaSize, PayloadHeaderSize);
  report.headerLength = static_cast<std::uint32_t>(header[0] | header[1] << 8 | header[2] << 16) |
                        static_cast<std::uint32_t>(header[3]) << 24;
  const auto payload = image.subspan(PayloadOffset);
  const auto last = std::find_if(payload.rbegin(), payload.rend(), [](std::uint8_t b) { return b != 0; });
  report.payloadLength = static_cast<std::uint32_t>(payload.rend() - last);
  report.fillIsZero = report.headerLength <= MaxPayloadSize &&
                      std::all_of(payload.begin() + report.headerLength, payload.end(), [](auto b) { return b == 0; });
  // A split keeps the bios area and the payload up to its last non-zero byte, and a link
  // lays them out again behind a header of that length: every other byte comes back as
  // it was, so the image returns exactly when its header holds that length.
  report.relinksIdentically = report.headerLength == report.payloadLength;
}

}  // namespace

std::span<const KnownFirmware> KnownFirmwares() { return kKnownFirmwares; }

std::optional<KnownFirmware> FindKnownFirmware(std::string_view sha1, std::span<const KnownFirmware> table) {
  const auto row = std::find_if(table.begin(), table.end(), [&](const KnownFirmware& known) { return known.sha1 == sha1; });
  if (row == table.end()) return std::nullopt;
  return *row;
}

bool FileReport::sound() const {
  switch (kind) {
    case FileKind::Image:
      return relinksIdentically;
    case FileKind::Bios:
      return true;
    case FileKind::Gxb:
      return gxbFits;
    case FileKind::Other:
      break;
  }
  return false;
}

FileReport ExamineFile(const std::string& path, std::vector<std::uint8_t>* bytes) {
  FileReport report;
  ByteFile file = ByteFile::OpenForReading(path);
  report.size = file.Size();
  if (NamesAGxb(path)) {
    report.kind = FileKind::Gxb;
  } else if (report.size == FirmwareImageSize) {
    report.kind = FileKind::Image;
  } else if (report.size == BiosAreaSize) {
    report.kind = FileKind::Bios;
  }
  // Another file, or a gxb too large for an image, is not read whole: a device or a huge
  // file must cost no more than the first 524,288 bytes.
  const bool readWhole = report.kind != FileKind::Other && report.size <= FirmwareImageSize;
  if (readWhole) {
    std::vector<std::uint8_t> own;
    std::vector<std::uint8_t>& whole = bytes != nullptr ? *bytes : own;
    whole.resize(static_cast<std::size_t>(report.size));
    const auto read = file.ReadUpTo(whole);
    if (read.count < whole.size()) throw IoFailure(read.failure, path, IoStep::Read);
    if (report.kind == FileKind::Image) ExamineImage(whole, report);
    if (report.kind == FileKind::Bios) IdentifyBios(whole, report);
  }
  file.Close();
  if (report.kind == FileKind::Gxb) report.gxbFits = report.size <= MaxPayloadSize;
  if (report.kind == FileKind::Other) {
    const std::vector<FirmwareBlock> blocks = ScanFirmwares(path);
    report.markers = static_cast<std::uint32_t>(blocks.size());
    report.offered = static_cast<std::size_t>(
        std::count_if(blocks.begin(), blocks.end(), [](const FirmwareBlock& block) { return block.offered; }));
  }
  JudgeFitness(report);
  return report;
}

void JudgeFitness(FileReport& report) {
  report.fitForDevice.reset();
  if (report.kind != FileKind::Image) return;
  const bool knownToBeReal = (report.known && report.known->official) ||
                             (report.builtinBios && report.builtinSource == BiosSource::BuiltIn);
  if (report.standInBios) {
    report.fitForDevice = false;
  } else if (knownToBeReal) {
    report.fitForDevice = true;
  }
}

std::string WhyItDoesNotRelink(const FileReport& report) {
  if (report.kind != FileKind::Image || report.relinksIdentically) return {};
  if (report.headerLength > report.payloadLength && report.headerLength <= MaxPayloadSize && report.fillIsZero) {
    const std::uint32_t zeros = report.headerLength - report.payloadLength;
    return "the gxb it holds ends in " + Thousands(zeros) + (zeros == 1 ? " zero byte" : " zero bytes") +
           ", which a split leaves out, so a link of the split gives a header of " + Thousands(report.payloadLength) +
           " instead of " + Thousands(report.headerLength);
  }
  if (report.headerLength > MaxPayloadSize)
    return "its header gives a length of " + Thousands(report.headerLength) + ", more than an image can hold";
  return "bytes lie after the " + ByteCount(report.headerLength) +
         " its header gives, and a split takes the payload up to its last non-zero byte (" +
         ByteCount(report.payloadLength) + ")";
}

std::string BiosWords(const FileReport& report) {
  if (!report.builtinBios) return report.standInBios ? "a stand-in of an earlier Flashwright" : "none of the built-in slots";
  std::string words = std::string(BiosKey(*report.builtinBios)) + " (" + std::string(BiosCaption(*report.builtinBios)) + ")";
  switch (report.builtinSource) {
    case BiosSource::StandIn:
      return words + ", a stand-in that runs only in an emulator and boots no device";
    case BiosSource::BuiltIn:
      return words + ", built into the program";
    case BiosSource::File:
      break;
  }
  return words + ", the file " + BiosSlotOf(*report.builtinBios).path;
}

std::string FitnessReason(const FileReport& report) {
  if (report.kind != FileKind::Image) return {};
  if (report.standInBios)
    return "not fit for a device: its bios is one of Flashwright's stand-ins, which run only in an emulator";
  if (report.known && report.known->official) return "fit for a device: it is the " + std::string(report.known->name);
  if (report.fitForDevice == true) return "fit for a device: its bios is a real image built into the program";
  return "cannot tell whether it suits a device: its bios is not one the program knows to be real";
}

std::string SummarizeFile(const FileReport& report) {
  switch (report.kind) {
    case FileKind::Image: {
      std::string first = "A firmware image: bios " + BiosWords(report) + "; a payload of " +
                          ByteCount(report.payloadLength) + ".";
      if (report.known) first = "The " + std::string(report.known->name) + ": bios " + BiosWords(report) + ".";
      std::string second = FitnessReason(report);
      second[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(second[0])));
      second += ".";
      if (!report.relinksIdentically) second += " A split and a link give back other bytes: " + WhyItDoesNotRelink(report) + ".";
      return first + "\n" + second;
    }
    case FileKind::Bios:
      return "A bios file: " + BiosWords(report) + ".";
    case FileKind::Gxb:
      return "A gxb of " + ByteCount(report.size) + (report.gxbFits ? ": it fits" : ": it does not fit") +
             " an image, which takes at most " + ByteCount(MaxPayloadSize) + ".";
    case FileKind::Other:
      break;
  }
  const std::string size = report.size < 0 ? "more than " + ByteCount(FirmwareImageSize) : ByteCount(report.size);
  if (report.markers == 0)
    return "Not a firmware image, a bios file or a gxb (" + size + "); no firmware marker in its first " +
           ByteCount(FirmwareImageSize) + ".";
  return "A multi-firmware file (" + size + "): " + Thousands(report.markers) +
         (report.markers == 1 ? " firmware marker, " : " firmware markers, ") + Thousands(report.offered) +
         (report.offered == 1 ? " block" : " blocks") + " offered for extraction.";
}

}  // namespace flashwright
