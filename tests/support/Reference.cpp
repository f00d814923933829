/*
 * These are plain versions of splitting, linking and extracting, moving file contents almost
 * wholly one byte at a time in a fixed order. Split and link refuse unusable paths before opening
 * anything, then check sizes only once their outputs have been created, and close their files
 * before reporting an outcome. Extraction instead loads the input into a fixed-size buffer and
 * scans it, asking for a destination for each block that fits.
 */
#include "support/Reference.h"

#include <array>
#include <vector>

namespace flashwright::test::reference {

OperationOutcome SplitFirmware(const std::string& firmwarePath, const std::string& biosPath,
                               const std::string& gxbPath) {
  if (firmwarePath.empty() || biosPath.empty() || gxbPath.empty()) return Outcome(OutcomeKind::EmptyPath);
  // Both comparisons come before any destination is created, so an input named as an output is
  // refused untouched.
  if (SameFile(biosPath, firmwarePath) || SameFile(gxbPath, firmwarePath))
    return Outcome(OutcomeKind::DestinationIsInput);
  if (SameFile(biosPath, gxbPath)) return Outcome(OutcomeKind::SameDestinations);
  ByteFile image = ByteFile::OpenForReading(firmwarePath);
  ByteFile bios = ByteFile::CreateForWriting(biosPath);
  ByteFile gxb = ByteFile::CreateForWriting(gxbPath);
  // The destinations already exist here, so a wrong size still leaves both files behind.
  if (image.Size() != FirmwareImageSize) {
    bios.Close();
    gxb.Close();
    image.Close();
    return Outcome(OutcomeKind::BadSize);
  }
  std::uint8_t cell = 0;
  for (std::int64_t i = 0; i < BiosAreaSize; ++i) {
    image.ReadByte(cell);
    bios.WriteByte(cell);
  }
  // Reads past the header only to move the file position; its bytes, the stored length among them,
  // are not used.
  for (std::int64_t i = 0; i < PayloadHeaderSize; ++i) image.ReadByte(cell);
  std::vector<std::uint8_t> payload(MaxPayloadSize);
  for (auto& byte : payload) image.ReadByte(byte);
  // The length comes from the data: a payload ending in 7, 0, 0 loses the last two bytes, and one
  // of zeros alone gives an empty file. Zeros that truly ended the payload are lost as well.
  std::size_t length = payload.size();
  while (length > 0 && payload[length - 1] == 0) --length;
  for (std::size_t i = 0; i < length; ++i) gxb.WriteByte(payload[i]);
  gxb.Close();
  bios.Close();
  image.Close();
  return Outcome(OutcomeKind::Done);
}

OperationOutcome LinkFirmware(BiosChoice bios, const std::string& customBiosPath, const std::string& gxbPath,
                              const ChooseSavePath& chooseSavePath) {
  if (gxbPath.empty()) return std::nullopt;
  const bool custom = bios == BiosChoice::CustomFile;
  // Refuses both mismatches: a custom BIOS without a path, and a built-in one with a path. The
  // save path is asked for only after this passes.
  if (custom == customBiosPath.empty()) return std::nullopt;
  const auto destination = chooseSavePath();
  if (!destination) return std::nullopt;
  if (SameFile(*destination, gxbPath) || (custom && SameFile(*destination, customBiosPath)))
    return Outcome(OutcomeKind::DestinationIsInput);
  ByteFile gxb = ByteFile::OpenForReading(gxbPath);
  ByteFile out = ByteFile::CreateForWriting(*destination);
  std::optional<ByteFile> customBios;
  if (custom) customBios = ByteFile::OpenForReading(customBiosPath);
  const std::int64_t n = gxb.Size();
  // The custom size is read only when a custom file was opened; otherwise the optional is empty
  // and must not be dereferenced.
  if (n > MaxPayloadSize || (custom && customBios->Size() != BiosAreaSize)) {
    out.Close();
    gxb.Close();
    if (customBios) customBios->Close();
    return Outcome(OutcomeKind::BadGxbOrBios);
  }
  std::uint8_t cell = 0;
  for (std::int64_t i = 0; i < BiosAreaSize; ++i) {
    if (custom) {
      customBios->ReadByte(cell);
      out.WriteByte(cell);
    } else {
      out.WriteByte(BiosImage(bios)[static_cast<std::size_t>(i)]);
    }
  }
  // Lowest byte first: 70000 is 0x011170 and is stored as 0x70, 0x11, 0x01.
  const std::array<std::uint8_t, 3> length = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                              static_cast<std::uint8_t>(n >> 16)};
  out.WriteBytes(length);
  out.WriteByte(0);
  for (std::int64_t i = 0; i < n; ++i) {
    gxb.ReadByte(cell);
    out.WriteByte(cell);
  }
  // Zeros fill the rest of the payload area, so the output has the same size whatever the
  // payload's length.
  for (std::int64_t i = n; i < MaxPayloadSize; ++i) out.WriteByte(0);
  out.Close();
  gxb.Close();
  if (customBios) customBios->Close();
  return Outcome(OutcomeKind::Done);
}

void ExtractFirmwares(const std::string& path, const ChooseSavePath& chooseSavePath) {
  // Starts as zeros, so with no path or a file that cannot be opened the scan finds no marker and
  // nothing is asked.
  std::vector<std::uint8_t> w(FirmwareImageSize, 0);
  if (!path.empty()) {
    if (auto file = ByteFile::TryOpenForReading(path)) {
      for (auto& byte : w) file->TryReadByte(byte);
      file->TryClose();
    }
  }
  // The step is one byte even after a block is saved, so a marker inside that block is examined
  // too.
  for (std::size_t i = 0; i + 5 < w.size(); ++i) {
    if (w[i] != 0x45 || w[i + 1] != 0x44 || w[i + 4] != 0x45 || w[i + 5] != 0x44) continue;
    if (i < 30) continue;
    // With a marker at 1030 the block starts at 1000 and its length is read from 1020 to 1022,
    // lowest byte first. The check on 30 above keeps these indexes from going below zero.
    const std::size_t length = w[i - 10] + 256u * w[i - 9] + 65536u * w[i - 8];
    // A block may end exactly at the buffer's end; one that runs beyond it is passed over without
    // asking for a path.
    if (i - 30 + length > w.size()) continue;
    const auto destination = chooseSavePath();
    // A cancelled choice, or one naming the input, skips this block only; the scan goes on.
    if (!destination || SameFile(*destination, path)) continue;
    ByteFile out = ByteFile::CreateForWriting(*destination);
    for (std::size_t k = 0; k < length; ++k) out.WriteByte(w[i - 30 + k]);
    out.Close();
  }
}

}  // namespace flashwright::test::reference
