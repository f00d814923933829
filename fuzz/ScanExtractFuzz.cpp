// The scanner and the extractor against a small model of the marker rule: "E", "D", any
// two bytes, "E", "D" in the first 524,288 bytes; a block starts 30 bytes before its marker
// and is as long as the 24-bit little-endian number 10 bytes before the marker; it is
// offered when it lies wholly inside those 524,288 bytes. The first three input bytes
// place the rest of the input that far into the file, after a hole of zeros, so markers
// near and beyond the end of the window are reached.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "firmware/Firmware.h"

namespace {

constexpr std::int64_t kWindow = 524'288;

struct ModelBlock {
  std::int64_t marker, start, length;
  bool offered;
};

// Only the bytes in [from, to) can be a marker's first byte: the rest of the window is zero.
std::vector<ModelBlock> Model(const std::vector<std::uint8_t>& window, std::int64_t from, std::int64_t to) {
  std::vector<ModelBlock> blocks;
  for (std::int64_t p = from; p < to && p + 6 <= kWindow; ++p) {
    const auto at = [&](std::int64_t i) { return window[static_cast<std::size_t>(i)]; };
    if (at(p) != 'E' || at(p + 1) != 'D' || at(p + 4) != 'E' || at(p + 5) != 'D') continue;
    std::int64_t length = 0;
    if (p >= 10) length = at(p - 10) | (at(p - 9) << 8) | (at(p - 8) << 16);
    const std::int64_t start = p - 30;
    blocks.push_back({p, start, length, start >= 0 && start + length <= kWindow});
  }
  return blocks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const auto placement = static_cast<std::uint64_t>((data[0] | (data[1] << 8) | (data[2] << 16)) % (kWindow + 4096));
  const std::vector<std::uint8_t> body(data + 3, data + size);
  const std::string source = fuzz::ScratchDir() + "/multi.bin";
  fuzz::WriteFile(source, body, placement);

  std::vector<std::uint8_t> window(kWindow, 0);
  for (std::size_t i = 0; i < body.size() && placement + i < kWindow; ++i) window[placement + i] = body[i];
  const std::vector<ModelBlock> model =
      Model(window, static_cast<std::int64_t>(placement), static_cast<std::int64_t>(placement + body.size()));

  const std::vector<flashwright::FirmwareBlock> listed = flashwright::ScanFirmwares(source);
  if (listed.size() != model.size()) fuzz::Fail("marker count differs from the model");
  if (flashwright::CountFirmwares(source) != model.size()) fuzz::Fail("count differs from the listing");
  std::size_t offered = 0;
  for (std::size_t i = 0; i < model.size(); ++i) {
    const auto& got = listed[i];
    const auto& want = model[i];
    if (got.number != i + 1 || got.markerOffset != want.marker || got.start != want.start ||
        got.length != want.length || got.offered != want.offered)
      fuzz::Fail("block " + std::to_string(i + 1) + " differs from the model");
    offered += want.offered ? 1 : 0;
  }

  // Every third offered block is skipped; at most a few are written, each to its own file.
  std::vector<std::pair<std::size_t, std::string>> written;
  std::size_t asked = 0;
  flashwright::ExtractFirmwares(source, [&](const flashwright::BlockAsk& ask) -> std::optional<std::string> {
    const flashwright::FirmwareBlock& block = ask.block;
    const std::size_t number = ask.number, total = ask.offered;
    ++asked;
    if (number != asked || total != offered || !block.offered) fuzz::Fail("question out of order");
    if (number % 3 == 0 || written.size() >= 6) return std::nullopt;
    std::string path = fuzz::ScratchDir() + "/block" + std::to_string(number) + ".gxb";
    written.emplace_back(block.number - 1, path);
    return path;
  });
  if (asked != offered) fuzz::Fail("not every offered block was asked for");
  for (const auto& [index, path] : written) {
    const ModelBlock& want = model[index];
    const std::vector<std::uint8_t> bytes = fuzz::ReadFile(path);
    if (!std::equal(bytes.begin(), bytes.end(), window.begin() + want.start,
                    window.begin() + want.start + want.length) ||
        static_cast<std::int64_t>(bytes.size()) != want.length)
      fuzz::Fail("block file " + path + " differs from the model");
  }
  fuzz::ClearScratch();
  return 0;
}
