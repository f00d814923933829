// The inspector over arbitrary files, named as a gxb or not, and sized as an image or a
// bios file when the first byte asks for it (the rest is zero fill). For an image, its
// verdict "a split then a link gives back the same bytes" is checked by doing both.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "firmware/Firmware.h"
#include "info/Inspect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string& dir = fuzz::ScratchDir();
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  const int shape = data[0] % 4;
  if (shape == 1) bytes.resize(524'288, 0);
  if (shape == 2) bytes.resize(32'768, 0);
  const std::string path = dir + (shape == 3 ? "/file.GXB" : "/file.bin");
  fuzz::WriteFile(path, bytes);

  const flashwright::FileReport report = flashwright::InspectFile(path);
  if (report.size != static_cast<std::int64_t>(bytes.size())) fuzz::Fail("wrong size");
  if (report.kind == flashwright::FileKind::Image) {
    const auto split = flashwright::SplitFirmware(path, dir + "/s.bios", dir + "/s.gxb");
    if (!split || split->kind != flashwright::OutcomeKind::Done) fuzz::Fail("an image does not split");
    const auto linked = flashwright::LinkFirmware(flashwright::BiosChoice::CustomFile, dir + "/s.bios", dir + "/s.gxb",
                                                  [&]() -> std::optional<std::string> { return dir + "/again.bin"; });
    const bool same =
        linked && linked->kind == flashwright::OutcomeKind::Done && fuzz::ReadFile(dir + "/again.bin") == bytes;
    if (same != report.relinksIdentically) fuzz::Fail("the relink verdict is wrong");
  }
  fuzz::ClearScratch();
  return 0;
}
