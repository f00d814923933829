#include <array>
#include <memory>
#include <optional>
#include <span>

#include "firmware/BiosSlots.h"
#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "firmware/Operations.h"
#include "firmware/SameFile.h"
#include "firmware/StagedFile.h"
#include "unitbios/Layout.h"

namespace flashwright {
namespace {

// Copies `count` bytes of `input` behind `prefix` into `out`, as reading and writing
// them a byte at a time would: what was read before a failed read is written first.
void CopyAfter(ByteFile& input, ByteFile& out, std::span<std::uint8_t> buffer, std::size_t prefix, std::size_t count) {
  const auto read = input.ReadUpTo(buffer.subspan(prefix, count));
  if (read.count < count) {
    out.WriteAll(buffer.first(prefix + read.count));
    throw FailedStep(read.failure, input.path(), IoStep::Read);
  }
}

// Writes the bios area, from the custom bios file or from the built-in image of `bios`; what
// blank bytes fill it, if any.
BlankFill WriteBios(BiosChoice bios, std::optional<ByteFile>& customBios, ByteFile& out) {
  if (!customBios) {
    out.WriteAll(BiosImage(bios));
    return BlankFillOf(BiosImage(bios));
  }
  std::array<std::uint8_t, BiosAreaSize> area;
  CopyAfter(*customBios, out, area, 0, area.size());
  out.WriteAll(area);
  return BlankFillOf(area);
}

// Writes the payload header, the gxb's `payloadSize` bytes and the zero fill up to the image's
// end; how many zero bytes the gxb ends in, which a split gives it back that much shorter.
std::int64_t WritePayload(ByteFile& gxb, ByteFile& out, std::size_t payloadSize) {
  const std::array<std::uint8_t, 3> length = {static_cast<std::uint8_t>(payloadSize),
                                              static_cast<std::uint8_t>(payloadSize >> 8),
                                              static_cast<std::uint8_t>(payloadSize >> 16)};
  out.WriteBytes(length);

  // The header's zero byte, the payload and the zero fill go out in one write.
  const std::size_t tailSize = 1 + MaxPayloadSize;
  const auto tail = std::make_unique<std::uint8_t[]>(tailSize);
  const std::span<std::uint8_t> tailBytes(tail.get(), tailSize);
  CopyAfter(gxb, out, tailBytes, 1, payloadSize);
  out.WriteAll(tailBytes);

  const auto payload = tailBytes.subspan(1, payloadSize);
  std::size_t trailing = 0;
  while (trailing < payloadSize && payload[payloadSize - 1 - trailing] == 0) ++trailing;
  return static_cast<std::int64_t>(trailing);
}

}  // namespace

OperationOutcome LinkFirmware(BiosChoice bios, const std::string& customBiosPath, const std::string& gxbPath,
                              const ChooseSavePath& chooseSavePath) {
  return LinkFirmware(bios, customBiosPath, gxbPath, chooseSavePath, Existing::Replace);
}

OperationOutcome LinkFirmware(BiosChoice bios, const std::string& customBiosPath, const std::string& gxbPath,
                              const ChooseSavePath& chooseSavePath, Existing existing) {
  if (gxbPath.empty()) return Outcome(OutcomeKind::NoGxb, {{.role = FileRole::Gxb}});
  const bool custom = bios == BiosChoice::CustomFile;
  if (custom == customBiosPath.empty())
    return Outcome(OutcomeKind::BiosChoiceMismatch, {{.role = FileRole::CustomBios, .path = customBiosPath}});
  const std::optional<std::string> destination = chooseSavePath();
  if (!destination) return std::nullopt;
  if (destination->empty()) return Outcome(OutcomeKind::EmptyPath, {{.role = FileRole::Image}});
  // Writing the image over an input would lose it: the gxb, the bios file, or the user's own
  // file that fills the slot, which may be the only copy of their dump.
  const FileKey written = FileKeyOf(*destination);
  const std::string& slotFile = custom ? customBiosPath : BiosSlotOf(bios).path;
  if (written == FileKeyOf(gxbPath) || (!slotFile.empty() && written == FileKeyOf(slotFile)))
    return Outcome(OutcomeKind::DestinationIsInput, {{.role = FileRole::Image, .path = *destination}});
  // Nor is an image written where a slot's file is looked for, which would take its place.
  if (const std::optional<BiosChoice> slot = SlotPlaces().SlotAt(written)) {
    OutcomeBox refused = Outcome(OutcomeKind::DestinationIsSlot, {{.role = FileRole::Image, .path = *destination}});
    refused.bios = slot;
    return refused;
  }
  StagedFile image(*destination, existing);
  if (image.Refused())
    return Outcome(OutcomeKind::DestinationExists, {{.role = FileRole::Image, .path = *destination}});

  ByteFile gxb = ByteFile::OpenForReading(gxbPath);
  ByteFile& out = image.Open();
  std::optional<ByteFile> customBios;
  if (custom) customBios = ByteFile::OpenForReading(customBiosPath);

  const std::int64_t gxbSize = gxb.Size();
  std::int64_t biosSize = BiosAreaSize;
  // The custom bios is measured only once the gxb fits, and then as a checked step.
  if (gxbSize <= MaxPayloadSize && custom) biosSize = customBios->Size();
  if (gxbSize > MaxPayloadSize || biosSize != BiosAreaSize) {
    gxb.Close();
    if (customBios) customBios->Close();
    std::vector<FileFact> wrong;
    if (gxbSize > MaxPayloadSize) wrong.push_back({.role = FileRole::Gxb, .path = gxbPath, .size = gxbSize});
    if (biosSize != BiosAreaSize)
      wrong.push_back({.role = FileRole::CustomBios, .path = customBiosPath, .size = biosSize});
    return Outcome(OutcomeKind::BadGxbOrBios, std::move(wrong));
  }
  const auto payloadSize = static_cast<std::size_t>(gxbSize);

  const BlankFill biosFill = WriteBios(bios, customBios, out);
  const std::int64_t trailing = WritePayload(gxb, out, payloadSize);
  image.Close();
  gxb.Close();
  if (customBios) customBios->Close();
  image.Commit();

  OutcomeBox done =
      Outcome(OutcomeKind::Done,
              {{.role = FileRole::Image, .path = *destination, .size = FirmwareImageSize, .replaced = image.replaced()},
               {.role = FileRole::Gxb, .path = gxbPath, .size = gxbSize, .trailingZeros = trailing}});
  if (custom) done.files.push_back({.role = FileRole::CustomBios, .path = customBiosPath, .size = BiosAreaSize});
  done.bios = bios;
  done.biosFill = biosFill;
  return done;
}

}  // namespace flashwright
