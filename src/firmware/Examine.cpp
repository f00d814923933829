#include "firmware/Examine.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "language/Catalogue.h"
#include "unitbios/Layout.h"

namespace flashwright {
namespace {

// The published images: the four official dumps, and a community multi firmware, as an
// emulator's ROM list gives them. A script reads the names in English; a person in the
// language spoken (KnownFirmwareName).
constexpr KnownFirmware kKnownFirmwares[] = {
    {"1.0.0", "Korean", true, N_("official firmware 1.0.0 Korean"), "d9925ac9",
     "3604d0d7210ed72eddd3e3e0c108f1102508423c"},
    {"1.5.6", "Korean", true, N_("official firmware 1.5.6 Korean"), "667fb1c8",
     "d179ab8e96411272b6a1d683e59da752067f9da8"},
    {"1.5.7", "English", true, N_("official firmware 1.5.7 English"), "b1e35643",
     "1566bc2a27980602e9eb501cf8b2d62939bfd1e5"},
    {"1.6.6", "European", true, N_("official firmware 1.6.6 European"), "4548a840",
     "1ad0cab0af28fb45c182e5e8c87ead2aaa4fffe1"},
    {"2", "", false, N_("unofficial community multi firmware, version 2"), "7ddaaaeb",
     "5a85278f721beb3b00125db5c912d1dc552c5897"},
};

bool NamesAGxb(const std::string& path) {
  if (path.size() < 4) return false;
  std::string suffix = path.substr(path.size() - 4);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
  return suffix == ".gxb";
}

bool Same(std::span<const std::uint8_t> area, std::span<const std::uint8_t, BiosAreaSize> image) {
  return std::equal(area.begin(), area.end(), image.begin(), image.end());
}

void IdentifyBios(std::span<const std::uint8_t> area, FileReport& report) {
  report.standInBios = IsStandInBios(area);
  report.biosFill = BlankFillOf(area);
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
  const auto row =
      std::find_if(table.begin(), table.end(), [&](const KnownFirmware& known) { return known.sha1 == sha1; });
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

namespace {

// Settles `fitForDevice` once `known` is filled in.
void JudgeFitness(FileReport& report) {
  report.fitForDevice.reset();
  if (report.kind != FileKind::Image) return;
  const bool knownToBeReal =
      (report.known && report.known->official) || (report.builtinBios && report.builtinSource == BiosSource::BuiltIn);
  if (report.standInBios || report.biosFill != BlankFill::None) {
    report.fitForDevice = false;
  } else if (knownToBeReal) {
    report.fitForDevice = true;
  }
}

}  // namespace

FileReport ExamineFile(const std::string& path, const HashFunction& sha1, std::vector<std::uint8_t>* bytes) {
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
    if (read.count < whole.size()) throw FailedStep(read.failure, path, IoStep::Read);
    if (report.kind == FileKind::Image) {
      ExamineImage(whole, report);
      if (sha1) {
        report.sha1 = sha1(whole);
        report.known = FindKnownFirmware(report.sha1);
      }
    }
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

}  // namespace flashwright
