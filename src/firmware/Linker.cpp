#include <array>
#include <memory>
#include <optional>
#include <span>

#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "firmware/Layout.h"
#include "firmware/Operations.h"

namespace flashwright {
namespace {

// Copies `count` bytes of `input` behind `prefix` into `out`, as reading and writing
// them a byte at a time would: what was read before a failed read is written first.
void CopyAfter(ByteFile& input, ByteFile& out, std::span<std::uint8_t> buffer, std::size_t prefix, std::size_t count) {
  const auto read = input.ReadUpTo(buffer.subspan(prefix, count));
  if (read.count < count) {
    out.WriteAll(buffer.first(prefix + read.count));
    throw IoFailure(read.failure, input.path(), IoStep::Read);
  }
}

}  // namespace

OperationOutcome LinkFirmware(BiosChoice bios, const std::string& customBiosPath, const std::string& gxbPath,
                              const ChooseSavePath& chooseSavePath) {
  if (gxbPath.empty()) return std::nullopt;
  const bool custom = bios == BiosChoice::CustomFile;
  if (custom == customBiosPath.empty()) return std::nullopt;
  const std::optional<std::string> destination = chooseSavePath();
  if (!destination) return std::nullopt;
  // Creating the destination would empty an input before it is read.
  if (SameFile(*destination, gxbPath) || (custom && SameFile(*destination, customBiosPath)))
    return Outcome(OutcomeKind::DestinationIsInput);

  ByteFile gxb = ByteFile::OpenForReading(gxbPath);
  ByteFile out = ByteFile::CreateForWriting(*destination);
  std::optional<ByteFile> customBios;
  if (custom) customBios = ByteFile::OpenForReading(customBiosPath);

  const std::int64_t gxbSize = gxb.Size();
  if (gxbSize > MaxPayloadSize || (custom && customBios->Size() != BiosAreaSize)) {
    out.Close();
    gxb.Close();
    if (customBios) customBios->Close();
    return Outcome(OutcomeKind::BadGxbOrBios);
  }
  const auto payloadSize = static_cast<std::size_t>(gxbSize);

  if (customBios) {
    std::array<std::uint8_t, BiosAreaSize> area;
    CopyAfter(*customBios, out, area, 0, area.size());
    out.WriteAll(area);
  } else {
    out.WriteAll(BiosImage(bios));
  }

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

  out.Close();
  gxb.Close();
  if (customBios) customBios->Close();
  return Outcome(OutcomeKind::Done);
}

}  // namespace flashwright
