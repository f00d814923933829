// The linker and the splitter over arbitrary sizes and contents. Input: a bios choice,
// the size of a custom bios file, the size of the gxb, then bytes that fill both (cycled,
// so a few bytes reach any size). A link that succeeds, split again, must give back the
// bios and the gxb without its trailing zeros; a link of a wrong-sized bios or of a gxb
// over 491,516 bytes must be refused and make no destination. The input itself is also
// split as an image, which must be refused, making nothing, unless it is exactly 524,288 bytes.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "firmware/Firmware.h"

namespace {

using flashwright::BiosChoice;
using flashwright::OutcomeKind;

std::vector<std::uint8_t> Cycled(const std::uint8_t* data, std::size_t size, std::size_t length, std::size_t shift) {
  std::vector<std::uint8_t> bytes(length, 0);
  if (size == 0) return bytes;
  for (std::size_t done = 0; done < length;) {
    const std::size_t from = (done + shift) % size, run = std::min(size - from, length - done);
    std::copy_n(data + from, run, bytes.begin() + static_cast<std::ptrdiff_t>(done));
    done += run;
  }
  return bytes;
}

OutcomeKind KindOf(const flashwright::OperationOutcome& outcome) {
  if (!outcome) fuzz::Fail("an operation showed nothing");
  return outcome->kind;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const std::string& dir = fuzz::ScratchDir();
  const auto choice = static_cast<BiosChoice>(data[0] % 5);
  const bool custom = choice == BiosChoice::CustomFile;
  // Sizes near the limits are the interesting ones, so half the time they are exact.
  const std::size_t biosSize =
      (data[1] & 1) ? 32'768u : static_cast<std::size_t>(data[1] | (data[2] << 8)) * 3u % 40'000;
  std::size_t gxbSize = static_cast<std::size_t>(data[3] | (data[4] << 8) | (data[5] << 16)) % 500'000;
  if (data[5] & 0x80) gxbSize = 491'516u - data[3] % 4u + data[4] % 3u;
  const std::uint8_t* rest = data + 6;
  const std::size_t restSize = size - 6;

  std::vector<std::uint8_t> gxb = Cycled(rest, restSize, gxbSize, 0);
  // A zero tail of its own, so trimming is seen to stop at the last non-zero byte.
  if (!gxb.empty() && (data[4] & 1)) std::fill(gxb.end() - static_cast<std::ptrdiff_t>(gxb.size() / 3), gxb.end(), 0);
  const std::vector<std::uint8_t> customBios = Cycled(rest, restSize, biosSize, 7);
  fuzz::WriteFile(dir + "/game.gxb", gxb);
  fuzz::WriteFile(dir + "/bios.bin", customBios);

  const std::string image = dir + "/fw.bin";
  // A built-in choice is taken only with the custom bios field empty.
  const auto linked = flashwright::LinkFirmware(choice, custom ? dir + "/bios.bin" : "", dir + "/game.gxb",
                                                [&]() -> std::optional<std::string> { return image; });
  const bool fits = gxbSize <= 491'516 && (!custom || biosSize == 32'768);
  if (!fits) {
    if (KindOf(linked) != OutcomeKind::BadGxbOrBios) fuzz::Fail("an unfit link was not refused");
    // A refusal leaves the destination as it was: here, not there at all.
    if (std::filesystem::exists(image)) fuzz::Fail("a refused link made the image");
  } else {
    if (KindOf(linked) != OutcomeKind::Done) fuzz::Fail("a fit link was refused");
    const std::vector<std::uint8_t> written = fuzz::ReadFile(image);
    if (written.size() != 524'288) fuzz::Fail("the image is not 524,288 bytes");
    if (KindOf(flashwright::SplitFirmware(image, dir + "/out.bios", dir + "/out.gxb")) != OutcomeKind::Done)
      fuzz::Fail("the linked image does not split");
    std::vector<std::uint8_t> bios;
    if (custom) {
      bios = customBios;
    } else {
      const auto builtIn = flashwright::BiosImage(choice);
      bios.assign(builtIn.begin(), builtIn.end());
    }
    if (fuzz::ReadFile(dir + "/out.bios") != bios) fuzz::Fail("the split bios differs from the linked one");
    while (!gxb.empty() && gxb.back() == 0) gxb.pop_back();
    if (fuzz::ReadFile(dir + "/out.gxb") != gxb) fuzz::Fail("the split gxb differs from the linked one");
  }

  fuzz::WriteFile(dir + "/input.bin", std::vector<std::uint8_t>(data, data + size));
  const OutcomeKind splitKind = KindOf(flashwright::SplitFirmware(dir + "/input.bin", dir + "/a.bios", dir + "/a.gxb"));
  if (splitKind != (size == 524'288 ? OutcomeKind::Done : OutcomeKind::BadSize))
    fuzz::Fail("a split of a wrong-sized image was not refused");
  if (splitKind != OutcomeKind::Done &&
      (std::filesystem::exists(dir + "/a.bios") || std::filesystem::exists(dir + "/a.gxb")))
    fuzz::Fail("a refused split made a destination");
  fuzz::ClearScratch();
  return 0;
}
