#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "firmware/Layout.h"
#include "firmware/Operations.h"

namespace flashwright {
namespace {

constexpr std::size_t ScanWindowSize = FirmwareImageSize;
constexpr std::size_t MarkerSize = 6;
// A block starts 30 bytes before its marker; its 24-bit length sits at block offsets 20 to 22.
constexpr std::size_t MarkerOffsetInBlock = 30;
constexpr std::size_t LengthOffsetInBlock = 20;

using ScanWindow = std::unique_ptr<std::uint8_t[]>;

// The file's first 524,288 bytes at their own positions; what cannot be read stays zero.
ScanWindow FillScanWindow(const std::string& path) {
  auto window = std::make_unique_for_overwrite<std::uint8_t[]>(ScanWindowSize);
  const std::span<std::uint8_t> all(window.get(), ScanWindowSize);
  std::size_t filled = 0;
  std::optional<ByteFile> file;
  if (!path.empty()) file = ByteFile::TryOpenForReading(path);
  if (file) {
    // One read for the whole window; only a read error (not the end of the file) goes on
    // step by step, where a failed byte stays zero and the next one reads the same offset.
    const auto run = file->ReadUpTo(all);
    filled = run.count;
    if (run.failure != 0 && run.failure != EndOfFileCode && filled < all.size()) {
      std::memset(all.data() + filled, 0, all.size() - filled);
      file->TryReadEach(all.subspan(filled + 1));
      filled = all.size();
    }
    file->TryClose();
  }
  std::memset(all.data() + filled, 0, all.size() - filled);
  return window;
}

// Calls `onMarker(p)` for each marker position p in ascending order: "ED??ED".
template <typename OnMarker>
void ForEachMarker(const std::uint8_t* window, OnMarker onMarker) {
  const std::uint8_t* const end = window + ScanWindowSize - MarkerSize + 1;  // one past the last start
  const std::uint8_t* at = window;
  while (at < end) {
    at = static_cast<const std::uint8_t*>(std::memchr(at, 0x45, static_cast<std::size_t>(end - at)));
    if (at == nullptr) return;
    if (at[1] == 0x44 && at[4] == 0x45 && at[5] == 0x44) onMarker(static_cast<std::size_t>(at - window));
    ++at;
  }
}

}  // namespace

std::uint32_t CountFirmwares(const std::string& path) {
  const ScanWindow window = FillScanWindow(path);
  std::uint32_t count = 0;
  ForEachMarker(window.get(), [&](std::size_t) { ++count; });
  return count;
}

void ExtractFirmwares(const std::string& path, const ChooseSavePath& chooseSavePath) {
  const ScanWindow window = FillScanWindow(path);
  const std::uint8_t* const w = window.get();
  ForEachMarker(w, [&](std::size_t marker) {
    // A block that does not lie wholly inside the window would be written cut short, so
    // it is not offered.
    if (marker < MarkerOffsetInBlock) return;
    const std::size_t start = marker - MarkerOffsetInBlock;
    const std::uint8_t* length = w + start + LengthOffsetInBlock;
    const std::size_t blockSize = length[0] | (length[1] << 8) | (length[2] << 16);
    if (start + blockSize > ScanWindowSize) return;

    const std::optional<std::string> destination = chooseSavePath();
    // The source is never replaced: answering with it skips the block as cancelling does.
    if (!destination || SameFile(*destination, path)) return;
    ByteFile out = ByteFile::CreateForWriting(*destination);
    out.WriteAll({w + start, blockSize});
    out.Close();
  });
}

}  // namespace flashwright
