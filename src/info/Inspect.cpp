#include "info/Inspect.h"

#include <vector>

#include "unitbios/Layout.h"

namespace flashwright {

FileReport InspectFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  FileReport report = ExamineFile(path, Sha1Hex, &bytes);
  if (report.kind == FileKind::Other || static_cast<std::int64_t>(bytes.size()) != report.size) return report;
  report.sha256 = Sha256Hex(bytes);
  if (report.kind == FileKind::Bios) report.biosSha256 = report.sha256;
  if (report.kind == FileKind::Image) {
    report.biosSha256 = Sha256Hex(std::span(bytes).first(BiosAreaSize));
    report.crc32 = Crc32Hex(bytes);
  }
  return report;
}

}  // namespace flashwright
