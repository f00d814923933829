#include "firmware/Inspect.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "firmware/Layout.h"

namespace flashwright {
namespace {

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

}  // namespace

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

FileReport InspectFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  FileReport report = ExamineFile(path, &bytes);
  if (report.kind == FileKind::Other || static_cast<std::int64_t>(bytes.size()) != report.size) return report;
  report.sha256 = Sha256Hex(bytes);
  if (report.kind == FileKind::Bios) report.biosSha256 = report.sha256;
  if (report.kind == FileKind::Image) {
    report.biosSha256 = Sha256Hex(std::span(bytes).first(BiosAreaSize));
    report.crc32 = Crc32Hex(bytes);
    RecognizePublished(report, bytes, Sha1Hex);
  }
  return report;
}

}  // namespace flashwright
