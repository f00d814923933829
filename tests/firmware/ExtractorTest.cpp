// Counting firmware markers in the first 512 KiB of a file and writing out their blocks.
#include <filesystem>
#include <tuple>

#include "support/DiskProxy.h"
#include "support/MemoryDisk.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// The tests write files into a temporary folder and check three views of them: the count of
// markers, the listing of blocks and the files an extraction writes. Slice cuts the expected
// blocks out of the same bytes that were written, so their content is not typed by hand. The
// window is the first 524,288 bytes: a marker beyond it is not counted, and a block that reaches
// beyond it is listed but not offered. ScriptedAnswers hands out destination paths in order, with
// std::nullopt as a cancelled question, and its asked count shows how far an extraction went.
constexpr std::size_t kWindow = 524'288;

// Cycles through unit, which must not be empty when size is above 0, since the index is taken
// modulo its length.
Bytes Repeat(const Bytes& unit, std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = unit[i % unit.size()];
  return bytes;
}

// Bytes past the end of the source stay zero, which is also how an extraction fills a block whose
// tail lies past a short file. For a file of 1,000 bytes, Slice(file, 600, 500) gives 400 bytes of
// the file and then 100 zeros.
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
  Bytes slice(count, 0);
  for (std::size_t i = 0; i < count && from + i < bytes.size(); ++i) slice[i] = bytes[from + i];
  return slice;
}

class ExtractorTest : public TempDirTest {};

TEST_F(ExtractorTest, CountsEveryMarkerInsideTheWindow) {
  // A marker spans six bytes: 0x45 0x44, two bytes between, and 0x45 0x44 again. Planted at
  // kWindow - 6 it fills 524,282..524,287 and counts; planted one byte later, its last byte falls
  // outside and it does not.
  Bytes endsWithMarker(kWindow, 0);
  Bytes acrossTheEdge(kWindow + 100, 0);
  Bytes pastTheWindow(kWindow + 100, 0);
  PlantMarker(endsWithMarker, kWindow - 6);
  PlantMarker(acrossTheEdge, kWindow - 5);
  PlantMarker(pastTheWindow, kWindow + 10);
  // Markers may share bytes. Four pairs in a row hold markers at offsets 0 and 2, hence 2. A
  // window full of pairs has one at every even offset from 0 to 524,282, hence 524,282 / 2 + 1 =
  // 262,142.
  const struct {
    const char* name;
    Bytes file;
    std::uint32_t count;
  } rows[] = {
      {"empty file", {}, 0},
      {"one marker", {0x45, 0x44, 0, 0, 0x45, 0x44}, 1},
      {"half a marker at the end of a short file", {0x45, 0x44, 0x45, 0x44}, 0},
      {"overlapping markers", {0x45, 0x44, 0x45, 0x44, 0x45, 0x44, 0x45, 0x44}, 2},
      {"three pairs hold one marker", {0x45, 0x44, 0x45, 0x44, 0x45, 0x44}, 1},
      {"the largest count", Repeat({0x45, 0x44}, kWindow), 262'142},
      {"marker in the last six bytes", endsWithMarker, 1},
      {"marker across the window's edge", acrossTheEdge, 0},
      {"marker past the window", pastTheWindow, 0},
      {"no marker", Pattern(kWindow), 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto path = Write("multi.bin", row.file);
    EXPECT_EQ(CountFirmwares(path), row.count);
    EXPECT_EQ(CountFirmwares(path), row.count) << "counting again";
  }
}

TEST_F(ExtractorTest, UnreadablePathsCountNothingAndAskNothing) {
  std::filesystem::create_directory(dir_ / "folder");
  for (const std::string& path : {std::string(), Path("missing.bin"), Path("folder"), Path("no/such.bin")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(CountFirmwares(path), 0u);
    // An answer is ready although none should be taken, so a wrong question would show both in
    // asked and as a file out.gxb.
    ScriptedAnswers answers{{Path("out.gxb")}};
    ExtractFirmwares(path, answers.callback());
    EXPECT_EQ(answers.asked, 0);
  }
  EXPECT_FALSE(Exists("out.gxb"));
}

TEST_F(ExtractorTest, WritesEachBlockToTheAnsweredPath) {
  // A marker at 100 with length 16 at file offsets 90..92 gives file offsets 70..85.
  const Bytes file = MultiFirmware(1000, {{70, Block(16, 1)}, {300, Block(0, 2)}, {600, Block(500, 3)}});
  const auto source = Write("multi.bin", file);
  ScriptedAnswers answers{{Path("a.gxb"), Path("b.gxb"), Path("c.gxb")}};
  ExtractFirmwares(source, answers.callback());
  EXPECT_EQ(answers.asked, 3);
  EXPECT_EQ(Read("a.gxb"), Slice(file, 70, 16));
  EXPECT_EQ(Read("b.gxb"), Bytes{}) << "an empty block still gets its file";
  // The third block runs past the end of the short file: its tail is zero bytes.
  EXPECT_EQ(Read("c.gxb"), Slice(file, 600, 500));
  EXPECT_EQ(Read("c.gxb")->size(), 500u);
  EXPECT_EQ(Read("multi.bin"), file);
}

TEST_F(ExtractorTest, CancelledAndRepeatedAnswers) {
  const Bytes file = MultiFirmware(2000, {{100, Block(40, 1)}, {500, Block(50, 2)}, {900, Block(60, 3)}});
  const auto source = Write("multi.bin", file);

  ScriptedAnswers firstCancelled{{std::nullopt, Path("2.gxb"), Path("3.gxb")}};
  ExtractFirmwares(source, firstCancelled.callback());
  EXPECT_EQ(firstCancelled.asked, 3);
  EXPECT_EQ(Read("2.gxb"), Slice(file, 500, 50));
  EXPECT_EQ(Read("3.gxb"), Slice(file, 900, 60));

  // One file for two blocks would replace the first: the second answer is not taken, and a
  // question told nothing about the block skips it.
  ScriptedAnswers samePath{{Path("same.gxb"), Path("same.gxb"), std::nullopt}};
  const ExtractReport report = ExtractFirmwares(source, samePath.callback());
  EXPECT_EQ(Read("same.gxb"), Slice(file, 100, 40)) << "the first block is kept";
  EXPECT_EQ(report.written.size(), 1u);
  EXPECT_EQ(report.skipped, 2u);

  // A file that was there is another file once the first block has replaced it; the second
  // answer that names it is not taken either.
  Write("old.gxb", {1, 2, 3});
  ScriptedAnswers replaced{{Path("old.gxb"), Path("./old.gxb"), std::nullopt}};
  EXPECT_EQ(ExtractFirmwares(source, replaced.callback()).written.size(), 1u);
  EXPECT_EQ(Read("old.gxb"), Slice(file, 100, 40));
}

// Each answer costs the disk the same few calls however many answers came before it, so that
// a file of thousands of small blocks is extracted in as many steps, not in millions. Counted
// on a disk in memory, where every call is one step.
TEST(ExtractorCost, EachAnswerCostsTheSameCallsHoweverManyCameBefore) {
  const auto callsFor = [](std::size_t count, Asking asking) {
    std::vector<std::pair<std::size_t, Bytes>> blocks;
    for (std::size_t i = 0; i < count; ++i) blocks.emplace_back(36 * i, Block(36, static_cast<std::uint8_t>(i)));
    MemoryDisk memory;
    memory.AddFolder("/m");
    memory.AddFile("/m/many.bin", MultiFirmware(36 * count, blocks));
    DiskProxy counting(memory);
    const ScopedDisk scoped(counting);
    const ExtractReport report = ExtractFirmwares(
        "/m/many.bin", [](const BlockAsk& ask) { return "/m/many-" + std::to_string(ask.block.number) + ".gxb"; },
        Existing::Refuse, asking);
    EXPECT_EQ(report.written.size(), count);
    EXPECT_EQ(memory.FilesIn("/m").size(), count + 1);
    return counting.calls();
  };
  for (const Asking asking : {Asking::EachInTurn, Asking::AllFirst}) {
    SCOPED_TRACE(asking == Asking::EachInTurn ? "each in turn" : "all first");
    const int hundred = callsFor(100, asking), twoHundred = callsFor(200, asking), fourHundred = callsFor(400, asking);
    EXPECT_EQ(fourHundred - twoHundred, 2 * (twoHundred - hundred)) << "the calls grow as the blocks do";
  }
}

TEST_F(ExtractorTest, AFailedCreateEndsTheExtractionAtThatBlock) {
  const Bytes file = MultiFirmware(2000, {{100, Block(40, 1)}, {500, Block(50, 2)}, {900, Block(60, 3)}});
  const auto source = Write("multi.bin", file);
  // The folder of the second path does not exist, so creating that file fails with code 3. The
  // first file is already finished and stays.
  ScriptedAnswers answers{{Path("1.gxb"), Path("no/2.gxb"), Path("3.gxb")}};
  EXPECT_EQ(FailureCode([&] { ExtractFirmwares(source, answers.callback()); }), 3);
  EXPECT_EQ(answers.asked, 2);
  EXPECT_EQ(Read("1.gxb"), Slice(file, 100, 40));
  EXPECT_FALSE(Exists("3.gxb"));

  if (!OnWindows()) {  // a device that is always full
    // This device opens normally and fails on write, so the case is a failed write, not a failed
    // create. One answer is enough, because the first block already ends the extraction.
    ScriptedAnswers full{{"/dev/full"}};
    EXPECT_EQ(FailureCode([&] { ExtractFirmwares(source, full.callback()); }), 112);
  }
}

TEST_F(ExtractorTest, BlocksNotWhollyInsideTheWindowAreCountedButNotOffered) {
  Bytes file(kWindow + 1000, 0);
  // Places a block by its marker, which sits 30 bytes after the block's start. The signed cast
  // lets the start go below zero: marker 5 gives -25.
  const auto place = [&](std::size_t marker, std::uint32_t length) {
    PlantBlock(file, static_cast<std::ptrdiff_t>(marker) - 30, length);
  };
  place(5, 0);                // even its length lies before the window
  place(12, 3);               // its block would start before the file
  place(30, 36);              // starts at 0: fine
  place(200'000, 0xFFFFFF);   // runs far past the window
  // The block starts at 524,158, and 524,158 + 130 = 524,288, the first offset outside the window.
  // The next one starts at 524,058 and ends at 524,289.
  place(kWindow - 100, 130);  // ends exactly at the window's end: fine
  place(kWindow - 200, 231);  // ends one byte past it
  const auto source = Write("multi.bin", file);
  EXPECT_EQ(CountFirmwares(source), 6u);
  ScriptedAnswers answers{{Path("first.gxb"), Path("last.gxb"), Path("extra.gxb")}};
  ExtractFirmwares(source, answers.callback());
  EXPECT_EQ(answers.asked, 2);
  EXPECT_EQ(Read("first.gxb"), Slice(file, 0, 36));
  EXPECT_EQ(Read("last.gxb"), Slice(file, kWindow - 130, 130));

  const auto w = static_cast<std::uint32_t>(kWindow);
  // Entries follow the marker offsets, not the order of planting, and blocks that are not offered
  // keep their numbers. The fields are number, marker, start, length and whether the block is
  // offered. The first length is 0 because its bytes would lie at -5..-3.
  const std::vector<FirmwareBlock> listing = {
      {1, 5, -25, 0, false},
      {2, 12, -18, 3, false},
      {3, 30, 0, 36, true},
      {4, 200'000, 199'970, 0xFFFFFF, false},
      {5, w - 200, w - 230, 231, false},
      {6, w - 100, w - 130, 130, true},
  };
  EXPECT_EQ(ScanFirmwares(source), listing);

  // The question that is told which block it is for hears of the offered ones only.
  std::vector<std::tuple<std::uint32_t, std::size_t, std::size_t>> asked;
  ExtractFirmwares(source, [&](const BlockAsk& ask) {
    asked.emplace_back(ask.block.number, ask.number, ask.offered);
    return ask.number == 1 ? std::optional(Path("told.gxb")) : std::nullopt;
  });
  using Asked = std::tuple<std::uint32_t, std::size_t, std::size_t>;
  EXPECT_EQ(asked, (std::vector<Asked>{{3, 1, 2}, {6, 2, 2}}));
  EXPECT_EQ(Read("told.gxb"), Slice(file, 0, 36));
}

// A marker at offset 10, the first whose length lies wholly inside the file: bytes 0 to 2.
TEST_F(ExtractorTest, AMarkerAtTenReadsItsLengthFromTheFirstBytes) {
  Bytes file(100, 0);
  PlantBlock(file, -20, 0x030201);
  EXPECT_EQ(ScanFirmwares(Write("multi.bin", file)), (std::vector<FirmwareBlock>{{1, 10, -20, 0x030201, false}}));
}

TEST_F(ExtractorTest, ScanListsWhatTheCountCounts) {
  EXPECT_TRUE(ScanFirmwares("").empty());
  EXPECT_TRUE(ScanFirmwares(Path("missing.bin")).empty());
  // The third block ends at 1,960 + 60 = 2,020, past the 2,000 bytes of the file. It is offered
  // all the same: the window's end decides, not the file's.
  const Bytes file = MultiFirmware(2000, {{100, Block(40, 1)}, {500, Block(0, 2)}, {1960, Block(60, 3)}});
  const auto source = Write("multi.bin", file);
  const std::vector<FirmwareBlock> listing = {
      {1, 130, 100, 40, true},
      {2, 530, 500, 0, true},
      {3, 1990, 1960, 60, true},  // its tail lies past the short file's end, inside the window
  };
  EXPECT_EQ(ScanFirmwares(source), listing);
  EXPECT_EQ(CountFirmwares(source), 3u);
}

// Folders are dropped before the extension is looked for, so the dot in dir.d plays no part, and
// only the last extension goes. A placeholder is replaced as often as the pattern holds it.
TEST(BlockFileName, NamesABlockAfterItsFileLessTheExtension) {
  const struct {
    const char* source;
    std::uint32_t number;
    const char* pattern;
    const char* name;
  } rows[] = {
      {"multi.bin", 2, "{name}-{n}.gxb", "multi-2.gxb"},
      {"/home/me/games/multi.bin", 1, "{name}-{n}.gxb", "multi-1.gxb"},
      {"a.b.c", 3, "{name}-{n}.gxb", "a.b-3.gxb"},
      {"no-extension", 1, "{name}-{n}.gxb", "no-extension-1.gxb"},
      {".bin", 1, "{name}-{n}.gxb", ".bin-1.gxb"},  // a leading dot starts a name, not an extension
      {"dir.d/.hidden.bin", 1, "{name}-{n}.gxb", ".hidden-1.gxb"},
      {"multi.bin", 12, "game{n}.bin", "game12.bin"},
      {"multi.bin", 4, "{n}-{name}-{n}", "4-multi-4"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source);
    EXPECT_EQ(BlockFileName(row.source, row.number, row.pattern), row.name);
  }
}

}  // namespace
}  // namespace flashwright::test
