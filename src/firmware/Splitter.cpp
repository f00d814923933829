#include <algorithm>
#include <memory>
#include <span>

#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "firmware/Layout.h"
#include "firmware/Operations.h"

namespace flashwright {

OperationOutcome SplitFirmware(const std::string& firmwarePath, const std::string& biosPath,
                               const std::string& gxbPath) {
  if (firmwarePath.empty() || biosPath.empty() || gxbPath.empty()) return Outcome(OutcomeKind::EmptyPath);
  // Creating a destination truncates it, so a destination that is the image, or one
  // file for both destinations, is refused before anything is opened.
  if (SameFile(biosPath, firmwarePath) || SameFile(gxbPath, firmwarePath))
    return Outcome(OutcomeKind::DestinationIsInput);
  if (SameFile(biosPath, gxbPath)) return Outcome(OutcomeKind::SameDestinations);

  ByteFile image = ByteFile::OpenForReading(firmwarePath);
  ByteFile bios = ByteFile::CreateForWriting(biosPath);
  ByteFile gxb = ByteFile::CreateForWriting(gxbPath);
  if (image.Size() != FirmwareImageSize) {
    bios.Close();
    gxb.Close();
    image.Close();
    return Outcome(OutcomeKind::BadSize);
  }

  // The whole image in one read; the bios bytes that were read are written out before a
  // read failure is raised, as reading and writing them byte by byte would leave them.
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(FirmwareImageSize);
  const std::span<std::uint8_t> whole(buffer.get(), FirmwareImageSize);
  const auto read = image.ReadUpTo(whole);
  bios.WriteAll(whole.first(std::min<std::size_t>(read.count, BiosAreaSize)));
  if (read.count < whole.size()) throw IoFailure(read.failure, firmwarePath, IoStep::Read);

  // The payload ends at its last non-zero byte: trailing zero bytes are fill.
  const auto payload = whole.subspan(PayloadOffset);
  const auto last = std::find_if(payload.rbegin(), payload.rend(), [](std::uint8_t b) { return b != 0; });
  gxb.WriteAll(payload.first(static_cast<std::size_t>(payload.rend() - last)));

  gxb.Close();
  bios.Close();
  image.Close();
  return Outcome(OutcomeKind::Done);
}

}  // namespace flashwright
