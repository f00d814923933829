#include <algorithm>
#include <memory>
#include <span>

#include "firmware/BiosSlots.h"
#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "firmware/Operations.h"
#include "firmware/SameFile.h"
#include "firmware/StagedFile.h"
#include "unitbios/Layout.h"

namespace flashwright {

OperationOutcome SplitFirmware(const std::string& firmwarePath, const std::string& biosPath,
                               const std::string& gxbPath) {
  return SplitFirmware(firmwarePath, biosPath, gxbPath, Existing::Replace);
}

OperationOutcome SplitFirmware(const std::string& firmwarePath, const std::string& biosPath, const std::string& gxbPath,
                               Existing existing) {
  for (const auto& [path, role] : {std::pair{&firmwarePath, FileRole::Image}, std::pair{&biosPath, FileRole::Bios},
                                   std::pair{&gxbPath, FileRole::Gxb}})
    if (path->empty()) return Outcome(OutcomeKind::EmptyPath, {{.role = role}});
  // A destination that is the image, or one file for both destinations, would mix or
  // lose bytes, so they are refused before anything is opened.
  if (SameFile(biosPath, firmwarePath))
    return Outcome(OutcomeKind::DestinationIsInput, {{.role = FileRole::Bios, .path = biosPath}});
  if (SameFile(gxbPath, firmwarePath))
    return Outcome(OutcomeKind::DestinationIsInput, {{.role = FileRole::Gxb, .path = gxbPath}});
  if (SameFile(biosPath, gxbPath))
    return Outcome(OutcomeKind::SameDestinations, {{.role = FileRole::Bios, .path = biosPath}});
  // A file written where a slot's file is looked for would take the slot's place.
  const SlotPlaces slots;
  for (const auto& [path, role] : {std::pair{&biosPath, FileRole::Bios}, std::pair{&gxbPath, FileRole::Gxb}})
    if (const std::optional<BiosChoice> slot = slots.SlotAt(*path)) {
      OutcomeBox refused = Outcome(OutcomeKind::DestinationIsSlot, {{.role = role, .path = *path}});
      refused.bios = slot;
      return refused;
    }
  StagedFile biosOut(biosPath, existing), gxbOut(gxbPath, existing);
  for (const auto& [out, role] : {std::pair{&biosOut, FileRole::Bios}, std::pair{&gxbOut, FileRole::Gxb}})
    if (out->Refused()) return Outcome(OutcomeKind::DestinationExists, {{.role = role, .path = out->destination()}});

  ByteFile image = ByteFile::OpenForReading(firmwarePath);
  ByteFile& bios = biosOut.Open();
  ByteFile& gxb = gxbOut.Open();
  const std::int64_t size = image.Size();
  if (size != FirmwareImageSize) {
    image.Close();
    return Outcome(OutcomeKind::BadSize, {{.role = FileRole::Image, .path = firmwarePath, .size = size}});
  }

  // The whole image in one read; the bios bytes that were read are written out before a
  // read failure is raised, as reading and writing them byte by byte would.
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(FirmwareImageSize);
  const std::span<std::uint8_t> whole(buffer.get(), FirmwareImageSize);
  const auto read = image.ReadUpTo(whole);
  bios.WriteAll(whole.first(std::min<std::size_t>(read.count, BiosAreaSize)));
  if (read.count < whole.size()) throw FailedStep(read.failure, firmwarePath, IoStep::Read);

  // The payload ends at its last non-zero byte: trailing zero bytes are fill.
  const auto payload = whole.subspan(PayloadOffset);
  const auto last = std::find_if(payload.rbegin(), payload.rend(), [](std::uint8_t b) { return b != 0; });
  const auto length = static_cast<std::size_t>(payload.rend() - last);
  gxb.WriteAll(payload.first(length));

  gxbOut.Close();
  biosOut.Close();
  image.Close();
  // Both files are whole: they take their places together, or neither does.
  StagedFile::CommitTogether({&biosOut, &gxbOut});

  // How many zero bytes the payload ended in, as far as its header's length reaches.
  const auto header = static_cast<std::int64_t>(whole[BiosAreaSize]) |
                      static_cast<std::int64_t>(whole[BiosAreaSize + 1]) << 8 |
                      static_cast<std::int64_t>(whole[BiosAreaSize + 2]) << 16;
  const auto found = static_cast<std::int64_t>(length);
  const std::int64_t trailing = header > found && header <= MaxPayloadSize ? header - found : 0;
  return Outcome(OutcomeKind::Done,
                 {{.role = FileRole::Bios, .path = biosPath, .size = BiosAreaSize, .replaced = biosOut.replaced()},
                  {.role = FileRole::Gxb,
                   .path = gxbPath,
                   .size = static_cast<std::int64_t>(length),
                   .trailingZeros = trailing,
                   .replaced = gxbOut.replaced()},
                  {.role = FileRole::Image, .path = firmwarePath, .size = FirmwareImageSize}});
}

}  // namespace flashwright
