#include "firmware/Inspect.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "firmware/Layout.h"
#include "firmware/Operations.h"

namespace flashwright {
namespace {

// Published by an emulator's ROM list for the four official firmware images.
constexpr KnownFirmware kKnownFirmwares[] = {
    {"1.0.0", "Korean", "d9925ac9", "3604d0d7210ed72eddd3e3e0c108f1102508423c"},
    {"1.5.6", "Korean", "667fb1c8", "d179ab8e96411272b6a1d683e59da752067f9da8"},
    {"1.5.7", "English", "b1e35643", "1566bc2a27980602e9eb501cf8b2d62939bfd1e5"},
    {"1.6.6", "European", "4548a840", "1ad0cab0af28fb45c182e5e8c87ead2aaa4fffe1"},
};

std::string Hex(const std::uint8_t* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(count * 2, '0');
  for (std::size_t i = 0; i < count; ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return text;
}

std::string Digest(const EVP_MD* kind, std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr) != 1)
    throw std::runtime_error("The hash could not be computed");
  return Hex(digest.data(), size);
}

bool NamesAGxb(const std::string& path) {
  if (path.size() < 4) return false;
  std::string suffix = path.substr(path.size() - 4);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
  return suffix == ".gxb";
}

std::optional<BiosChoice> BuiltinBiosOf(std::span<const std::uint8_t> area) {
  for (BiosChoice choice : {BiosChoice::Stock157, BiosChoice::Monitor04, BiosChoice::EuropeanFirst,
                            BiosChoice::EuropeanBlu}) {
    const auto image = BiosImage(choice);
    if (std::equal(area.begin(), area.end(), image.begin(), image.end())) return choice;
  }
  return std::nullopt;
}

void InspectImage(std::span<const std::uint8_t> image, FileReport& report) {
  const auto area = image.first(BiosAreaSize);
  report.builtinBios = BuiltinBiosOf(area);
  report.biosSha256 = Sha256Hex(area);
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
  report.sha1 = Sha1Hex(image);
  report.crc32 = Crc32Hex(image);
  report.known = FindKnownFirmware(report.sha1);
}

}  // namespace

std::span<const KnownFirmware> KnownFirmwares() { return kKnownFirmwares; }

std::optional<KnownFirmware> FindKnownFirmware(std::string_view sha1, std::span<const KnownFirmware> table) {
  const auto row = std::find_if(table.begin(), table.end(), [&](const KnownFirmware& known) { return known.sha1 == sha1; });
  if (row == table.end()) return std::nullopt;
  return *row;
}

std::string Sha256Hex(std::span<const std::uint8_t> bytes) { return Digest(EVP_sha256(), bytes); }
std::string Sha1Hex(std::span<const std::uint8_t> bytes) { return Digest(EVP_sha1(), bytes); }

std::string Crc32Hex(std::span<const std::uint8_t> bytes) {
  uLong crc = ::crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB a call; the files here are far smaller, but take it in slices.
  for (std::size_t done = 0; done < bytes.size();) {
    const auto slice = static_cast<uInt>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    crc = ::crc32(crc, bytes.data() + done, slice);
    done += slice;
  }
  const std::array<std::uint8_t, 4> big = {static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
                                           static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)};
  return Hex(big.data(), big.size());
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

FileReport InspectFile(const std::string& path) {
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
    const auto size = static_cast<std::size_t>(report.size);
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(std::max<std::size_t>(size, 1));
    const std::span<std::uint8_t> bytes(buffer.get(), size);
    const auto read = file.ReadUpTo(bytes);
    if (read.count < size) throw IoFailure(read.failure, path, IoStep::Read);
    report.sha256 = Sha256Hex(bytes);
    if (report.kind == FileKind::Image) InspectImage(bytes, report);
    if (report.kind == FileKind::Bios) {
      report.builtinBios = BuiltinBiosOf(bytes);
      report.biosSha256 = report.sha256;
    }
  }
  file.Close();
  if (report.kind == FileKind::Gxb) report.gxbFits = report.size <= MaxPayloadSize;
  if (report.kind == FileKind::Other) report.markers = CountFirmwares(path);
  return report;
}

}  // namespace flashwright
