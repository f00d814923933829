#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "firmware/BiosSlots.h"
#include "firmware/ByteFile.h"
#include "firmware/IoFailure.h"
#include "firmware/Operations.h"
#include "firmware/Paths.h"
#include "firmware/SameFile.h"
#include "firmware/StagedFile.h"
#include "firmware/WholeFile.h"
#include "unitbios/Layout.h"

namespace flashwright {
namespace {

constexpr std::size_t ScanWindowSize = FirmwareImageSize;
constexpr std::size_t MarkerSize = 6;
// A block starts 30 bytes before its marker; its 24-bit length sits at block offsets 20 to 22.
constexpr std::size_t MarkerOffsetInBlock = 30;
constexpr std::size_t LengthOffsetInBlock = 20;

using ScanWindow = std::unique_ptr<std::uint8_t[]>;

// The file's first 524,288 bytes at their own positions; what cannot be read stays zero.
// `size` gets the file's length, where it is asked for and can be told.
ScanWindow FillScanWindow(const std::string& path, std::int64_t* size = nullptr) {
  auto window = std::make_unique_for_overwrite<std::uint8_t[]>(ScanWindowSize);
  const std::span<std::uint8_t> all(window.get(), ScanWindowSize);
  std::size_t filled = 0;
  std::optional<ByteFile> file;
  if (!path.empty()) file = ByteFile::TryOpenForReading(path);
  if (file && size != nullptr) {
    try {
      *size = file->Size();
    } catch (const IoFailure&) {
      // The length is only told to a person; the scan reads tolerantly all the same.
    }
  }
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

// The listing of a filled window: one entry per marker, in ascending order.
std::vector<FirmwareBlock> ListBlocks(const std::uint8_t* w) {
  std::vector<FirmwareBlock> blocks;
  ForEachMarker(w, [&](std::size_t marker) {
    FirmwareBlock block;
    block.number = static_cast<std::uint32_t>(blocks.size() + 1);
    block.markerOffset = static_cast<std::uint32_t>(marker);
    block.start = static_cast<std::int64_t>(marker) - static_cast<std::int64_t>(MarkerOffsetInBlock);
    // Below 10 the length field would lie before the file's first byte.
    if (marker >= MarkerOffsetInBlock - LengthOffsetInBlock) {
      const std::uint8_t* length = w + marker - (MarkerOffsetInBlock - LengthOffsetInBlock);
      block.length = static_cast<std::uint32_t>(length[0] | (length[1] << 8) | (length[2] << 16));
    }
    // A block that does not lie wholly inside the window would be written cut short, so
    // it is not offered.
    block.offered = block.start >= 0 && static_cast<std::uint64_t>(block.start) + block.length <= ScanWindowSize;
    blocks.push_back(block);
  });
  return blocks;
}

}  // namespace

std::vector<FirmwareBlock> ScanFirmwares(const std::string& path) { return ListBlocks(FillScanWindow(path).get()); }

std::uint32_t CountFirmwares(const std::string& path) { return static_cast<std::uint32_t>(ScanFirmwares(path).size()); }

ExtractReport ExtractFirmwares(const std::string& path, const ChooseBlockPath& chooseBlockPath, Existing existing,
                               Asking asking) {
  ExtractReport report;
  const ScanWindow window = FillScanWindow(path, &report.sourceSize);
  report.blocks = ListBlocks(window.get());
  std::vector<const FirmwareBlock*> offered;
  for (const FirmwareBlock& block : report.blocks)
    if (block.offered) offered.push_back(&block);
  report.offered = offered.size();

  std::vector<std::optional<std::string>> answers;
  // Each path is looked at once, when it is given; its key then answers every later question
  // in O(log n) comparisons, so that the whole extraction stays linear in its blocks.
  const FileKey source = FileKeyOf(path);
  const SlotPlaces slots;
  std::set<FileKey> taken;  // the files of the blocks this extraction has written, or will write
  // The one place that decides whether an answer is taken: the source is never replaced, nor
  // the file of another block of this extraction, nor, where they are refused, a file that is
  // there. A refused answer is told to the question, which is asked again.
  FileKey lastKey;  // the key of the answer `ask` took last
  const auto ask = [&](std::size_t index) -> std::optional<std::string> {
    std::optional<OutcomeBox> refusal;
    std::optional<std::string> answer;
    for (;;) {
      answer = chooseBlockPath({*offered[index], index + 1, offered.size(), refusal ? &*refusal : nullptr});
      if (!answer) return std::nullopt;
      // An empty path names no file: its write fails, saying so.
      lastKey = answer->empty() ? FileKey{} : FileKeyOf(*answer);
      const bool named = !answer->empty();
      if (named && lastKey == source)
        refusal = Outcome(OutcomeKind::DestinationIsInput, {{.role = FileRole::Block, .path = *answer}});
      else if (named && taken.count(lastKey) != 0)
        refusal = Outcome(OutcomeKind::SameBlockFile, {{.role = FileRole::Block, .path = *answer}});
      else if (const std::optional<BiosChoice> slot = named ? slots.SlotAt(lastKey) : std::nullopt) {
        refusal = Outcome(OutcomeKind::DestinationIsSlot, {{.role = FileRole::Block, .path = *answer}});
        refusal->bios = slot;
      } else if (StagedFile(*answer, existing).Refused())
        refusal = Outcome(OutcomeKind::DestinationExists, {{.role = FileRole::Block, .path = *answer}});
      else
        break;
    }
    if (!answer->empty()) taken.insert(lastKey);
    return answer;
  };
  if (asking == Asking::AllFirst)
    for (std::size_t i = 0; i < offered.size(); ++i) answers.push_back(ask(i));

  for (std::size_t i = 0; i < offered.size(); ++i) {
    const FirmwareBlock& block = *offered[i];
    const std::optional<std::string> destination = asking == Asking::AllFirst ? answers[i] : ask(i);
    if (!destination) {
      ++report.skipped;
      continue;
    }
    std::int64_t replaced = -1;
    try {
      replaced = WriteWholeFile(*destination, {window.get() + block.start, block.length}, existing);
    } catch (const IoFailure& failure) {
      report.failed = block;
      report.failedNumber = i + 1;
      // What was still to come: the answers that named a file, or every block not yet asked for.
      for (std::size_t later = i + 1; later < offered.size(); ++later)
        report.notTried += asking == Asking::AllFirst && !answers[later] ? 0u : 1u;
      throw ExtractionFailure(failure, std::move(report));
    }
    report.written.push_back(
        {.role = FileRole::Block, .path = *destination, .size = block.length, .replaced = replaced});
    // The file written is another file than the one its answer named (it was not there, or it
    // was replaced): the questions still to come know it by its new key.
    if (asking == Asking::EachInTurn && !destination->empty()) {
      taken.erase(lastKey);
      taken.insert(FileKeyOf(*destination));
    }
  }
  return report;
}

ExtractReport ExtractFirmwares(const std::string& path, const ChooseSavePath& chooseSavePath) {
  return ExtractFirmwares(path, [&](const BlockAsk& ask) -> std::optional<std::string> {
    if (ask.refused != nullptr) return std::nullopt;
    return chooseSavePath();
  });
}

std::string BlockFileName(const std::string& source, std::uint32_t number, std::string_view pattern) {
  const std::string name = FileNameOf(WithoutExtension(source));
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    if (pattern.compare(at, 3, "{n}") == 0) {
      text += std::to_string(number);
      at += 3;
    } else if (pattern.compare(at, 6, "{name}") == 0) {
      text += name;
      at += 6;
    } else {
      text += pattern[at++];
    }
  }
  return text;
}

}  // namespace flashwright
