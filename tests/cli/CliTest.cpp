// The built flashwright-cli as a process: each command's files, standard output, standard
// error and exit code, and its JSON field by field.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "CliRunner.h"
#include "cli/Command.h"
#include "info/Inspect.h"

namespace flashwright::test {
namespace {

// --- split -------------------------------------------------------------------------------

TEST_F(CliTest, SplitWritesBesideTheImageOrWhereTold) {
  // The image carries the gxb with four zeros after it. Split ends the payload at its last
  // non-zero byte, so 1,000 bytes come back and the message counts the 4 left out.
  const Bytes bios = Pattern(32'768, 3), gxb = Pattern(1000, 9);
  Write("fw.bin", Image(bios, WithZeros(gxb, 4)));
  const Ran plain = Cli({"split", "fw.bin"});
  EXPECT_EQ(plain.exit, 0) << plain.err;
  EXPECT_EQ(plain.out,
            "wrote fw.bios.bin (32,768 bytes)\nwrote fw.gxb (1,000 bytes, 4 trailing zero bytes left out)\n");
  EXPECT_EQ(Unwrapped(plain.err), "");
  EXPECT_EQ(Read("fw.bios.bin"), bios);
  EXPECT_EQ(Read("fw.gxb"), gxb) << "the trailing zeros are fill";

  // New destinations, because the first run's files are still there and would be refused without
  // --force. -q goes together with --json here, and the document must still come.
  const json doc = Json({"split", "fw.bin", "--bios", "b.bin", "--gxb", "g.gxb", "-q"}, 0);
  EXPECT_EQ(doc["command"], "split");
  EXPECT_EQ(doc["outcome"], "done");
  EXPECT_EQ(doc["exit_code"], 0);
  ASSERT_EQ(doc["files"].size(), 2u);
  EXPECT_EQ(doc["files"][0], (json{{"path", "b.bin"}, {"size", 32'768}, {"sha256", Sha256Hex(bios)}}));
  EXPECT_EQ(doc["files"][1], (json{{"path", "g.gxb"}, {"size", 1000}, {"sha256", Sha256Hex(gxb)}}));
  EXPECT_EQ(Read("g.gxb"), gxb);
  // Names not used before, once more: a refusal prints nothing on standard output either, and
  // would look the same here as a quiet success.
  EXPECT_EQ(Cli({"split", "fw.bin", "--bios", "q.bin", "--gxb", "q.gxb", "-q"}).out, "") << "-q prints nothing";
}

// A refusal is decided before a destination is touched and exits with 1. A wrong command line
// exits with 2 and a failed file step with 3; both have tests further down.
TEST_F(CliTest, RefusalsLeaveEveryFileAsItWas) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  // The sizes miss their limits by one byte. An image is 524,288 bytes: 32,768 of bios, 4 of
  // header and room for 491,516 of gxb. So 524,287 is one short for an image, 491,517 one too many
  // for a gxb and 32,767 one short for a bios.
  Write("short.bin", Pattern(524'287));
  Write("old.gxb", {1, 2, 3});
  Write("big.gxb", Pattern(491'517));
  Write("ok.gxb", Pattern(10));
  Write("bios.bin", Pattern(32'767));
  // A bios file of the right size, with the notice at offset 16 and zeros elsewhere, so it is the
  // text and not the size that gives it away.
  Bytes standIn(32'768, 0);
  const std::string notice = "Flashwright stand-in bios";
  std::copy(notice.begin(), notice.end(), standIn.begin() + 16);
  Write("stand-in.bin", standIn);
  // `error` is all of standard error from the plain run, its line breaks undone; `outcome` is a
  // field of the JSON run's document.
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* outcome;
    const char* error;
  } rows[] = {
      {"image of the wrong size",
       {"split", "short.bin"},
       "bad-size",
       "flashwright-cli: short.bin holds 524,287 bytes; a firmware image holds exactly 524,288 bytes.\n"},
      {"empty image path", {"split", ""}, "empty-path", "flashwright-cli: The path of the firmware image is empty.\n"},
      {"two empty paths, on one line",
       {"emulate", "", "--snapshot", ""},
       "empty-path",
       "flashwright-cli: The path of the firmware image is empty. The path of the snapshot is empty.\n"},
      {"destination exists",
       {"split", "fw.bin", "--gxb", "old.gxb"},
       "exists",
       "flashwright-cli: old.gxb: the file exists; give --force to replace it\n"},
      {"destination is the image",
       {"split", "fw.bin", "--gxb", "./fw.bin", "--force"},
       "destination-is-input",
       "flashwright-cli: ./fw.bin is a file this job reads; choose another gxb file.\n"},
      {"one file for both",
       {"split", "fw.bin", "--gxb", "x", "--bios", "x"},
       "same-destinations",
       "flashwright-cli: x is named for both the bios file and the gxb file.\n"},
      {"gxb too large",
       {"link", "big.gxb", "--bios", "ok.gxb", "-o", "new.bin"},
       "bad-gxb-or-bios",
       "flashwright-cli: big.gxb holds 491,517 bytes; a gxb holds at most 491,516 bytes.\n"},
      {"bios of the wrong size",
       {"link", "ok.gxb", "--bios", "bios.bin", "-o", "new.bin"},
       "bad-gxb-or-bios",
       "flashwright-cli: bios.bin holds 32,767 bytes; a bios file holds exactly 32,768 bytes.\n"},
      {"image exists",
       {"link", "ok.gxb", "--bios", "fw.bin", "-o", "old.gxb"},
       "exists",
       "flashwright-cli: old.gxb: the file exists; give --force to replace it\n"},
      {"image would replace the gxb",
       {"link", "ok.gxb", "--bios", "fw.bin", "-o", "ok.gxb", "--force"},
       "destination-is-input",
       "flashwright-cli: ok.gxb is a file this job reads; choose another firmware image.\n"},
      {"stand-in bios",
       {"link", "ok.gxb", "--bios", "monitor04"},
       "stand-in-bios",
       "flashwright-cli: the bios monitor04 is a stand-in built into the program, which boots no device and runs "
       "only in an emulator; give a bios file with --bios FILE, put your own in place (see 'flashwright-cli bios'), or "
       "give "
       "--allow-stand-in to link anyway\n"},
      {"stand-in bios file",
       {"link", "ok.gxb", "--bios", "stand-in.bin", "-o", "new.bin"},
       "stand-in-bios",
       "flashwright-cli: stand-in.bin holds a stand-in bios of Flashwright's own, which boots no device and runs only "
       "in an emulator; give a bios dumped from your own GP32, or give --allow-stand-in to link anyway\n"},
  };
  // Each row runs twice, plain and with --json. The first run has to leave the folder as it was,
  // so the second meets the same state and `before` serves for both.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (std::string(row.name) == "stand-in bios" && !BuiltinBiosAreStandIns()) continue;
    const auto before = Snapshot();
    const Ran run = Cli(row.args);
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Unwrapped(run.err), row.error);
    EXPECT_EQ(Snapshot(), before) << "no file is created, emptied or changed";
    const json doc = Json(row.args, 1);
    EXPECT_EQ(doc["outcome"], row.outcome);
    EXPECT_EQ(doc["exit_code"], 1);
    // The list is there but empty: a refused job has written nothing to name.
    EXPECT_EQ(doc["files"], json::array());
    EXPECT_EQ(Snapshot(), before);
  }
}

// --- link --------------------------------------------------------------------------------

TEST_F(CliTest, LinkLaysOutTheChosenBios) {
  const Bytes gxb = Pattern(3000, 5), custom = Pattern(32'768, 77);
  Write("game.gxb", gxb);
  Write("mine.bin", custom);
  struct Row {
    std::string name;
    std::vector<std::string> args;
    Bytes bios;
    std::string output;
    std::string builtIn;  ///< the built-in image's name; empty for a file
  };
  std::vector<Row> rows = {
      {"default: stock157 beside the gxb",
       {"link", "game.gxb", "--allow-stand-in"},
       BuiltIn(BiosChoice::Stock157),
       "game.bin",
       "stock157"},
      {"a bios file", {"link", "game.gxb", "--bios", "mine.bin", "-o", "c.bin"}, custom, "c.bin", ""},
  };
  // One more row for each built-in slot, chosen by its key as --bios takes it. The key also names
  // the output, so these rows do not find one another's images in their way and need no --force.
  for (BiosChoice choice : kBuiltinBiosChoices) {
    const std::string key(BiosKey(choice));
    rows.push_back({key,
                    {"link", "game.gxb", "--bios", key, "--allow-stand-in", "-o", key + ".bin"},
                    BuiltIn(choice),
                    key + ".bin",
                    key});
  }
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Ran run = Cli(row.args);
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "wrote " + row.output + " (524,288 bytes)\n");
    // The whole file is compared with an image the test helper lays out, so the header and the
    // zero fill are checked along with the bios and the gxb.
    EXPECT_EQ(Read(row.output), Image(row.bios, gxb));
    const bool warned = !row.builtIn.empty() && BuiltinBiosAreStandIns();
    EXPECT_EQ(Unwrapped(run.err), warned ? "flashwright-cli: warning: the image holds the stand-in bios " +
                                               row.builtIn + ", which boots no device and runs only in an emulator\n"
                                         : "");
  }
}

// The command lines here are well formed, but the file system stops the job. The codes are
// Windows's numbers on Linux too: a full disk is 112, not Linux's own errno 28.
TEST_F(CliTest, FailedFileStepsExitWith3AndNameTheFile) {
  Write("game.gxb", Pattern(10));
  Write("mine.bin", Pattern(32'768));
  Write("fw.bin", Image(Pattern(32'768), Pattern(10)));
  Write("multi.bin", MultiFirmware(1000, {{100, Block(40, 1)}}));
  std::filesystem::create_directory(dir_ / "sub");
  // `path` is the file the error names, which need not be the destination: with -d multi.bin/out
  // it is multi.bin, the file in the way. `message` stays French although the tests run in
  // English; `explanation` is the English part.
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string path;
    int code;
    const char* message;
    std::string explanation;
    bool posixOnly = false;  ///< a device that is always full
  } rows[] = {
      {"missing gxb",
       {"link", "none.gxb", "--bios", "mine.bin"},
       "none.gxb",
       2,
       "Fichier introuvable",
       "the file does not exist"},
      {"missing folder",
       {"link", "game.gxb", "--bios", "mine.bin", "-o", Path("no/fw.bin")},
       Path("no/fw.bin"),
       3,
       "Nom de fichier incorrect",
       "a folder on its path does not exist"},
      {"full disk",
       {"link", "game.gxb", "--bios", "mine.bin", "-o", "/dev/full", "--force"},
       "/dev/full",
       112,
       "Erreur E/S 112",
       "the disk is full",
       true},
      {"split to a missing folder",
       {"split", "fw.bin", "--gxb", "no/fw.gxb"},
       "no/fw.gxb",
       3,
       "Nom de fichier incorrect",
       "a folder on its path does not exist"},
      {"extract into a folder under a file",
       {"extract", "multi.bin", "-d", "multi.bin/out"},
       "multi.bin",
       267,
       "Erreur E/S 267",
       "a file stands where a folder is needed"},
      {"scan of a missing file", {"scan", "none.bin"}, "none.bin", 2, "Fichier introuvable", "the file does not exist"},
      {"info of a folder", {"info", "."}, ".", 5, "Accès au fichier refusé", "it is a folder"},
      // What stands in the way is said at once, --force or not.
      {"a folder as a destination",
       {"split", "fw.bin", "--gxb", "sub"},
       "sub",
       5,
       "Accès au fichier refusé",
       "it is a folder"},
      {"a folder as a destination, forced",
       {"split", "fw.bin", "--gxb", "sub", "--force"},
       "sub",
       5,
       "Accès au fichier refusé",
       "it is a folder"},
      {"a destination under a file",
       {"split", "fw.bin", "--gxb", "game.gxb/x.gxb"},
       "game.gxb/x.gxb",
       3,
       "Nom de fichier incorrect",
       "game.gxb is a file, not a folder"},
      {"an image under a file two levels up",
       {"link", "game.gxb", "--bios", "mine.bin", "-o", "mine.bin/a/fw.bin"},
       "mine.bin/a/fw.bin",
       3,
       "Nom de fichier incorrect",
       "mine.bin is a file, not a folder"},
  };
  for (const auto& row : rows) {
    // /dev/full is a Linux device that can be opened but fails a write for want of space. It
    // exists already, which is why its row gives --force.
    if (row.posixOnly && OnWindows()) continue;
    SCOPED_TRACE(row.name);
    const auto before = Snapshot();
    const Ran run = Cli(row.args);
    EXPECT_EQ(run.exit, 3);
    // For the first row this makes "flashwright-cli: none.gxb: Fichier introuvable (code 2): the
    // file does not exist". The JSON document below carries the same four parts as separate
    // fields.
    EXPECT_EQ(Unwrapped(run.err), "flashwright-cli: " + row.path + ": " + row.message + " (code " +
                                      std::to_string(row.code) + "): " + row.explanation + "\n");
    // Nothing half written may stay behind. Link and split report a missing folder, where extract
    // would make the one that -d names.
    EXPECT_EQ(Snapshot(), before);
    const json doc = Json(row.args, 3);
    EXPECT_EQ(doc["outcome"], "io-failure");
    EXPECT_EQ(
        doc["failure"],
        (json{{"code", row.code}, {"message", row.message}, {"explanation", row.explanation}, {"path", row.path}}));
  }
}

// --- scan and extract --------------------------------------------------------------------

TEST_F(CliTest, ScanListsEveryMarkerInColumns) {
  // A block starts 30 bytes before its marker: 130 - 30 = 100 and 150,030 - 30 = 150,000. The
  // marker planted at 5 gives -25, before the file begins, so it is listed with length 0 and not
  // offered.
  Bytes file = MultiFirmware(200'000, {{100, Block(40, 1)}, {150'000, Block(40'960, 2)}});
  PlantMarker(file, 5);  // a marker too early to head a block
  Write("multi.bin", file);
  const Ran run = Cli({"scan", "multi.bin"});
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.out,
            "   #   marker                start                  length              offered\n"
            "   1        5  0x00000005      -25                       0  0x00000000  no\n"
            "   2      130  0x00000082      100  0x00000064          40  0x00000028  yes\n"
            "   3  150,030  0x00024A0E  150,000  0x000249F0      40,960  0x0000A000  yes\n"
            "3 firmware markers, 2 offered for extraction\n");
  // The array counts from 0 and `number` from 1, so blocks[2] is block 3. The start is signed:
  // block 1 keeps its -25 in the document as in the table.
  const json doc = Json({"scan", "multi.bin"}, 0);
  EXPECT_EQ(doc["count"], 3);
  EXPECT_EQ(doc["offered"], 2);
  EXPECT_EQ(
      doc["blocks"][2],
      (json{{"number", 3}, {"marker_offset", 150'030}, {"start", 150'000}, {"length", 40'960}, {"offered", true}}));
  EXPECT_EQ(doc["blocks"][0]["start"], -25);
  EXPECT_EQ(doc["blocks"][0]["offered"], false);

  // The message gives the limit of the search and not the size of the file, even for one of 1,000
  // bytes.
  Write("plain.bin", Pattern(1000));
  EXPECT_EQ(Cli({"scan", "plain.bin"}).out,
            "plain.bin holds no firmware marker (\"ED??ED\") in its first 524,288 bytes.\n")
      << "one line, not an empty table";
}

// A count is written as every other number is, with its thousands grouped; a block's number,
// which --only takes back and a block file's name carries, stays as it is typed.
TEST_F(CliTest, ScanGroupsItsCountsAndKeepsBlockNumbersAsTyped) {
  // 1,200 blocks of 36 bytes end to end make 43,200 bytes, well inside the first 524,288 that a
  // scan searches. It takes more than 999 blocks for the grouping to show.
  Bytes blocks;
  for (int i = 0; i < 1200; ++i) {
    const Bytes block = Block(36, 1);
    blocks.insert(blocks.end(), block.begin(), block.end());
  }
  Write("many.bin", blocks);
  const Ran run = Cli({"scan", "many.bin"});
  EXPECT_EQ(run.exit, 0) << run.err;
  // The last block starts at 1,199 x 36 = 43,164 and its marker stands 30 further on, at 43,194.
  // The line break in front of 1200 pins the number to the first column, without a comma.
  EXPECT_NE(run.out.find("\n1200   43,194  0x0000A8BA   43,164  0x0000A89C          36  0x00000024  yes\n"),
            std::string::npos)
      << run.out.substr(run.out.size() - 200);
  EXPECT_TRUE(run.out.ends_with("\n1,200 firmware markers, 1,200 offered for extraction\n"))
      << run.out.substr(run.out.size() - 200);
}

TEST_F(CliTest, ExtractWritesTheOfferedBlocksByTheirNumbers) {
  const Bytes file = MultiFirmware(3000, {{100, Block(40, 1)}, {500, Block(50, 2)}, {900, Block(60, 3)}});
  Write("multi.bin", file);
  // Cuts the expected bytes out of the file itself: slice(500, 50) is bytes 500 to 549, block 2 as
  // it lies there. The range must stay within the file's 3,000 bytes, as nothing checks it.
  const auto slice = [&](std::size_t from, std::size_t count) {
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(from),
                 file.begin() + static_cast<std::ptrdiff_t>(from + count));
  };
  // With no options the blocks go into the current folder, each named by the file's stem, its own
  // number and .gxb.
  const Ran all = Cli({"extract", "multi.bin"});
  EXPECT_EQ(all.exit, 0) << all.err;
  EXPECT_EQ(all.out, Native("wrote ./multi-1.gxb (40 bytes)\nwrote ./multi-2.gxb (50 bytes)\nwrote ./multi-3.gxb (60 "
                            "bytes)\n3 firmwares extracted\n"));
  EXPECT_EQ(Read("multi-1.gxb"), slice(100, 40));
  EXPECT_EQ(Read("multi-2.gxb"), slice(500, 50));
  EXPECT_EQ(Read("multi-3.gxb"), slice(900, 60));

  std::filesystem::create_directory(dir_ / "out");
  // The blocks come out in the file's order, not in that of --only: "3,1" gives 1, then 3. {n}
  // becomes the number the scan shows and not the place among those chosen, so the second file is
  // game3.bin and not game2.bin.
  const json doc = Json({"extract", "multi.bin", "-d", "out", "--only", "3,1", "--name", "game{n}.bin"}, 0);
  ASSERT_EQ(doc["files"].size(), 2u);
  EXPECT_EQ(doc["files"][0]["path"], Native("out/game1.bin"));
  EXPECT_EQ(doc["files"][1],
            (json{{"path", Native("out/game3.bin")}, {"size", 60}, {"sha256", Sha256Hex(slice(900, 60))}}));
  EXPECT_EQ(Read("out/game3.bin"), slice(900, 60));
  EXPECT_FALSE(Exists("out/game2.bin"));

  // A folder that is not there is made, with its parents, as unzip -d does.
  const Ran made = Cli({"extract", "multi.bin", "-d", Native("new/sub"), "--only", "2"});
  EXPECT_EQ(made.exit, 0) << made.err;
  EXPECT_EQ(made.out, Native("made the folder new/sub\nwrote new/sub/multi-2.gxb (50 bytes)\n1 firmware extracted\n"));
  EXPECT_EQ(Read("new/sub/multi-2.gxb"), slice(500, 50));
  // The field gives the folder that was made, as -d spelled it. It takes a new name, since new/sub
  // exists by now and would not have to be made.
  EXPECT_EQ(Json({"extract", "multi.bin", "-d", "other", "--only", "2"}, 0)["made_folder"], "other");
  // Here -d itself names a file, which is a refusal with exit code 1. A folder below a file, such
  // as multi.bin/out, is a failed file step with 3.
  const Ran notAFolder = Cli({"extract", "multi.bin", "-d", "multi.bin"});
  EXPECT_EQ(notAFolder.exit, 1);
  EXPECT_EQ(Unwrapped(notAFolder.err),
            "flashwright-cli: multi.bin is a file, not a folder; -d names the folder to write into\n");
  std::filesystem::remove_all(Path("new"));
  std::filesystem::remove_all(Path("other"));

  // One block that exists refuses the whole extraction before anything is replaced.
  Write("multi-2.gxb", {7});
  // The first extraction's files are all still there, so the refusal names multi-1.gxb, the first
  // in its way. The one byte now in multi-2.gxb would show up a replacement made in spite of the
  // refusal.
  const auto before = Snapshot();
  const Ran refused = Cli({"extract", "multi.bin"});
  EXPECT_EQ(refused.exit, 1);
  EXPECT_EQ(Unwrapped(refused.err),
            Native("flashwright-cli: ./multi-1.gxb: the file exists; give --force to replace it\n"));
  EXPECT_EQ(Snapshot(), before);
  // 4 is a number --only can take, but the file has three blocks, so the job is refused with 1.
  // Values such as 0 or "one" are wrong usage and give 2.
  const Ran notOffered = Cli({"extract", "multi.bin", "-d", "out", "--only", "4"});
  EXPECT_EQ(notOffered.exit, 1);
  EXPECT_EQ(Snapshot(), before);
  // With --force the files are replaced, and block 2's 50 bytes stand again where the single byte
  // was.
  EXPECT_EQ(Cli({"extract", "multi.bin", "--force"}).exit, 0);
  EXPECT_EQ(Read("multi-2.gxb"), slice(500, 50));
}

// An extraction that fails part way is not undone: what is written stays, the failing block ends
// the job and later blocks are not attempted. Text and JSON both have to report this.
TEST_F(CliTest, AFailedExtractionSaysWhatItKept) {
  const Bytes file = MultiFirmware(3000, {{100, Block(40, 1)}, {500, Block(50, 2)}, {900, Block(60, 3)}});
  Write("multi.bin", file);
  std::filesystem::create_directories(dir_ / "out" / "multi-2.gxb");  // a folder where block 2's file goes
  // --force allows a file to be replaced but not a folder, so block 2 still fails, after block 1
  // has been written.
  const Ran run = Cli({"extract", "multi.bin", "-d", "out", "--force"});
  EXPECT_EQ(run.exit, 3);
  EXPECT_EQ(run.out,
            Native("wrote out/multi-1.gxb (40 bytes)\n") + "1 firmware extracted before block 2 failed; 1 not tried\n");
  EXPECT_EQ(Unwrapped(run.err),
            Native("flashwright-cli: out/multi-2.gxb: ") + "Accès au fichier refusé (code 5): it is a folder\n");
  EXPECT_EQ(Read("out/multi-1.gxb"), Bytes(file.begin() + 100, file.begin() + 140)) << "kept";
  EXPECT_FALSE(Exists("out/multi-3.gxb")) << "never tried";

  // Block 1's file goes, so the second run has to write it again and the hash below belongs to
  // that run's file.
  std::filesystem::remove(Path("out/multi-1.gxb"));
  const json doc = Json({"extract", "multi.bin", "-d", "out", "--force"}, 3);
  EXPECT_EQ(doc["outcome"], "io-failure");
  ASSERT_EQ(doc["files"].size(), 1u);
  EXPECT_EQ(doc["files"][0], (json{{"path", Native("out/multi-1.gxb")},
                                   {"size", 40},
                                   {"sha256", Sha256Hex(Read("out/multi-1.gxb").value())}}));
  // The same tally as in the text: of three blocks one is written and one failed, which leaves 3 -
  // 1 - 1 = 1 not tried.
  EXPECT_EQ(doc["failed_block"], 2);
  EXPECT_EQ(doc["not_tried"], 1);
}

// A block's file that would be the multi-firmware file itself is refused before anything is
// written, --force or not, whatever the spelling.
TEST_F(CliTest, ExtractRefusesToWriteOverItsOwnFile) {
  // With the name m{n}.bin, block 1 would become m1.bin, the very file being read, while block 2
  // would become m2.bin, which is free.
  const Bytes file = MultiFirmware(3000, {{100, Block(40, 1)}, {500, Block(50, 2)}});
  Write("m1.bin", file);
  // Linux resolves sub/.. through the folder itself, so it has to exist for that path to lead back
  // to m1.bin.
  std::filesystem::create_directory(dir_ / "sub");
  // In turn: the clashing block alone, forced; both blocks without force, where being the input
  // counts before already existing; and the same file reached by another spelling of its folder.
  const std::vector<std::string> rows[] = {
      {"extract", "m1.bin", "--name", "m{n}.bin", "--only", "1", "-f"},
      {"extract", "m1.bin", "--name", "m{n}.bin"},
      {"extract", "m1.bin", "-d", Native("sub/.."), "--name", "m{n}.bin", "-f"},
  };
  for (const auto& args : rows) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const auto before = Snapshot();
    const Ran run = Cli(args);
    EXPECT_EQ(run.exit, 1);
    // The sentence is searched for and not compared whole, because the folder written in front of
    // m1.bin can differ from row to row.
    EXPECT_NE(Unwrapped(run.err).find("m1.bin is a file this job reads; choose another block file."), std::string::npos)
        << run.err;
    EXPECT_EQ(Snapshot(), before) << "nothing is written, not even block 2";
    EXPECT_EQ(Json(args, 1)["outcome"], "destination-is-input");
  }
}

// --- info --------------------------------------------------------------------------------

TEST_F(CliTest, InfoTellsWhatAFileIsAndWhetherItIsSound) {
  const Bytes gxb = Pattern(1000, 4);
  const Bytes good = Image(BuiltIn(BiosChoice::EuropeanBlu), gxb);
  // The header follows the bios at 32,768 and holds the gxb's length in four bytes, lowest first.
  // 1,000 is 0x3E8, so the byte changed here was 0xE8.
  Bytes badHeader = good;
  badHeader[32'768] = 0x05;  // says 1,000 + 5 - 0xE8 ... anything but 1,000
  // One stray byte in what should be zero fill, far behind the payload, which ends before 32,772 +
  // 1,000 = 33,772.
  Bytes dirtyFill = good;
  dirtyFill[500'000] = 1;
  Write("good.bin", good);
  Write("header.bin", badHeader);
  Write("fill.bin", dirtyFill);
  Write("bios.bin", BuiltIn(BiosChoice::Monitor04));
  Write("game.gxb", gxb);
  // One byte over the limit here and exactly at it in the next file. The ending in capitals must
  // not keep a file from being judged as a gxb.
  Write("huge.GXB", Pattern(491'517));
  Write("largest.gxb", Pattern(491'516));
  Write("multi.dat", MultiFirmware(3000, {{100, Block(40, 1)}, {500, Block(50, 2)}}));

  const json image = Json({"info", "good.bin"}, 0)["file"];
  EXPECT_EQ(image["kind"], "image");
  EXPECT_EQ(image["size"], 524'288);
  EXPECT_EQ(image["sha256"], Sha256Hex(good));
  EXPECT_EQ(image["bios"]["builtin"], "european-blu");
  // This depends on the build, so the test asks for it; the slot's name is the same either way.
  EXPECT_EQ(image["bios"]["stand_in"], BuiltinBiosAreStandIns());
  EXPECT_EQ(image["header_length"], 1000);
  EXPECT_EQ(image["payload_length"], 1000);
  EXPECT_EQ(image["fill_is_zero"], true);
  EXPECT_EQ(image["relinks_identically"], true);
  EXPECT_EQ(image["sound"], true);
  EXPECT_EQ(image["sha1"], Sha1Hex(good));
  EXPECT_EQ(image["crc32"], Crc32Hex(good));
  EXPECT_EQ(image["known_firmware"], nullptr) << "an unknown image is named as unknown";

  const json header = Json({"info", "header.bin"}, 0)["file"];
  // That is 0x305, or 773, against the 1,000 bytes the payload really has. Linking the split parts
  // again would write 1,000 into the header, so the same image does not come back.
  EXPECT_EQ(header["header_length"], 1000 - 0xE8 + 5);
  EXPECT_EQ(header["relinks_identically"], false);
  EXPECT_EQ(header["sound"], false);
  const json fill = Json({"info", "fill.bin"}, 0)["file"];
  EXPECT_EQ(fill["fill_is_zero"], false);
  // The payload is measured up to the last non-zero byte, which is now the stray one: 500,000 -
  // 32,772 + 1 = 467,229 bytes, while the header still says 1,000.
  EXPECT_EQ(fill["payload_length"], 500'000 - 32'772 + 1);
  EXPECT_EQ(fill["sound"], false);

  const json bios = Json({"info", "bios.bin"}, 0)["file"];
  EXPECT_EQ(bios["kind"], "bios");
  EXPECT_EQ(bios["bios"]["builtin"], "monitor04");
  const json fits = Json({"info", "game.gxb"}, 0)["file"];
  EXPECT_EQ(fits["kind"], "gxb");
  EXPECT_EQ(fits["fits"], true);
  EXPECT_EQ(Json({"info", "huge.GXB"}, 0)["file"]["fits"], false);
  EXPECT_EQ(Json({"info", "largest.gxb"}, 0)["file"]["fits"], true) << "the largest gxb an image holds";
  EXPECT_NE(Unwrapped(Cli({"info", "largest.gxb"}).out).find("fits an image     yes, at most 491,516 bytes"),
            std::string::npos);
  // A file of several firmwares is neither image, bios nor gxb, and the number of markers tells
  // that there are blocks in it to scan for.
  const json other = Json({"info", "multi.dat"}, 0)["file"];
  EXPECT_EQ(other["kind"], "other");
  EXPECT_EQ(other["markers"], 2);

  const Ran text = Cli({"info", "good.bin"});
  EXPECT_EQ(text.exit, 0);
  // Within 80 columns: a hash on a line of its own, a long sentence on under its value's column.
  const std::string standIn = BuiltinBiosAreStandIns()
                                  ? ", a\n                    stand-in that boots no device and runs only in an "
                                    "emulator"
                                  : ", built\n                    into the program";
  // The later lines of a value start under its first, after 20 columns of label, hence the 20
  // spaces. The breaks are set by hand to suit 80 columns, so a change of wording means breaking
  // these lines anew.
  const std::string fitness = BuiltinBiosAreStandIns()
                                  ? "not fit for a device: its bios is a stand-in of\n                    "
                                    "Flashwright's, which boots no device and runs only in an\n                    "
                                    "emulator"
                                  : "fit for a device: its bios is a real image built into the\n                    "
                                    "program";
  // Compared without Unwrapped, so the layout is checked too: labels, value column and line
  // breaks. The hashes are worked out here because the built-in bios, and with it the image, can
  // differ between builds.
  EXPECT_EQ(text.out,
            "good.bin\n"
            "  kind              a firmware image\n"
            "  size              524,288 bytes\n"
            "  sha-256\n"
            "    " +
                Sha256Hex(good) +
                "\n"
                "  bios              european-blu (European fw's (gp32 blu's fw) bios)" +
                standIn +
                "\n"
                "  bios sha-256\n"
                "    " +
                Sha256Hex(BuiltIn(BiosChoice::EuropeanBlu)) +
                "\n"
                "  length in header  1,000 bytes: the payload's length, as the header gives it\n"
                "  payload           1,000 bytes, up to its last non-zero byte\n"
                "  zero fill         all zeros after the payload\n"
                "  published image   unknown\n"
                "  crc-32            " +
                Crc32Hex(good) +
                "\n"
                "  sha-1             " +
                Sha1Hex(good) +
                "\n"
                "  for a device      " +
                fitness +
                "\n"
                "  round trip        yes: split, then linked again with its own bios, it gives\n"
                "                    back these same bytes\n");
}

// An empty gxb or a blank bios makes an image as asked, and both commands say it will not
// start a device; so does a header whose length runs past the image.
TEST_F(CliTest, BlankInputsAreNamed) {
  Write("empty.gxb", {});
  Write("zeros.bin", Bytes(32'768, 0x00));
  Write("erased.bin", Image(Bytes(32'768, 0xFF), Pattern(10)));
  Bytes endless = Image(Pattern(32'768), Pattern(10));
  // FF FF FF 7F, lowest byte first, is 0x7FFFFFFF = 2,147,483,647, the largest signed 32-bit
  // number and far more than the 491,516 bytes that follow the header.
  endless[32'768] = 0xFF, endless[32'769] = 0xFF, endless[32'770] = 0xFF, endless[32'771] = 0x7F;
  Write("endless.bin", endless);

  // Both inputs have sizes that link accepts, 0 and 32,768 bytes, so it warns and goes on to exit
  // with 0. The warnings are separate lines, the gxb's first.
  const Ran link = Cli({"link", "empty.gxb", "--bios", "zeros.bin", "-o", "out.bin"});
  EXPECT_EQ(link.exit, 0) << link.err;
  EXPECT_EQ(Unwrapped(link.err),
            "flashwright-cli: warning: the gxb is empty: the image will not start a device\n"
            "flashwright-cli: warning: the bios is all zero bytes: the image will not start a device\n");
  EXPECT_EQ(Read("out.bin"), Image(Bytes(32'768, 0x00), {})) << "written as asked";

  // Two separate answers: 0 bytes are within the limit, so the gxb fits, and `empty` tells why the
  // image would still be of no use.
  const json gxb = Json({"info", "empty.gxb"}, 0)["file"];
  EXPECT_EQ(gxb["fits"], true);
  EXPECT_EQ(gxb["empty"], true);
  // This looks in the raw text, so the phrase has to stop where the line does: 20 columns of label
  // and 60 characters of text make 80, and the sentence goes on below.
  EXPECT_NE(Cli({"info", "empty.gxb"}).out.find("yes, but it is empty: an image made with it will not start a"),
            std::string::npos);
  // `blank` tells zeros from erased bytes, and is given for a bios file on its own as well as for
  // the bios inside an image.
  EXPECT_EQ(Json({"info", "zeros.bin"}, 0)["file"]["bios"]["blank"], "zeros");
  const json erased = Json({"info", "erased.bin"}, 0)["file"];
  EXPECT_EQ(erased["bios"]["blank"], "erased");
  EXPECT_EQ(erased["fit_for_device"], false);
  EXPECT_EQ(erased["fitness"],
            "not fit for a device: its bios is all 0xFF bytes, as an erased chip reads, which start nothing");
  EXPECT_NE(Cli({"info", "endless.bin"})
                .out.find("  zero fill         the header's length runs past the end of the "
                          "image\n"),
            std::string::npos);
}

// --- usage -------------------------------------------------------------------------------

TEST_F(CliTest, WrongUsageExitsWith2AndHelpWith0) {
  // A sound multi-firmware file, so the extract rows below can fail by their options alone, and
  // the absence of multi-1.gxb shows that nothing was extracted.
  Write("multi.bin", MultiFirmware(1000, {{100, Block(40, 1)}}));
  // No command, an unknown one, too few or too many operands, an unknown option, a block number
  // that is 0 or no number, and a --name without {n} or with a folder in it. The file x.gxb does
  // not exist, yet the answer is 2 and not the 3 of a missing file: the command line is judged
  // first.
  const std::vector<std::string> wrong[] = {
      {},
      {"bogus"},
      {"split"},
      {"split", "a", "b"},
      {"link", "x.gxb", "--nope"},
      {"extract", "multi.bin", "--only", "0"},
      {"extract", "multi.bin", "--only", "one"},
      {"extract", "multi.bin", "--name", "no-number.gxb"},
      {"extract", "multi.bin", "--name", "sub/{n}.gxb"},
      {"scan"},
  };
  for (const auto& args : wrong) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Ran run = Cli(args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.err, "");
    EXPECT_FALSE(Exists("multi-1.gxb"));
  }
  const Ran help = Cli({"--help"});
  EXPECT_EQ(help.exit, 0);
  EXPECT_NE(help.out.find("Examples:"), std::string::npos);
  // This goes through the program's own table of commands, so a command added there is held to the
  // same rule without a change here: its help shows an example and mentions --json.
  for (const cli::CommandEntry& entry : cli::Commands()) {
    SCOPED_TRACE(entry.name);
    const Ran commandHelp = Cli({entry.name, "--help"});
    EXPECT_EQ(commandHelp.exit, 0);
    EXPECT_NE(commandHelp.out.find("Example"), std::string::npos);
    EXPECT_NE(commandHelp.out.find("--json"), std::string::npos);
  }
  // Every help that asks for a slot names each one.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"link", "--help"}, {"bios", "import", "--help"}, {"bios", "remove", "--help"}}) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const std::string text = Cli(args).out;
    // The keys come from kBuiltinBiosChoices, so a slot added there but left out of one of these
    // helps fails here.
    for (BiosChoice choice : kBuiltinBiosChoices) EXPECT_NE(text.find(BiosKey(choice)), std::string::npos) << text;
  }
  const Ran version = Cli({"--version"});
  EXPECT_EQ(version.exit, 0);
  const std::string source = BuiltinBiosAreStandIns() ? "a stand-in built into the program" : "built into the program";
  std::string slots;
  // One line for each slot, in the order of kBuiltinBiosChoices, which the program's own list has
  // to follow.
  for (BiosChoice choice : kBuiltinBiosChoices) slots += "  " + std::string(BiosKey(choice)) + ": " + source + "\n";
  // The whole text is compared, version number included, so a new version has to be written here
  // as well. FLASHWRIGHT_SYSTEM must be a string literal, since it is joined to the literals on
  // either side of it.
  EXPECT_EQ(version.out, std::string("flashwright-cli 2.0.0.3 for " FLASHWRIGHT_SYSTEM "\nbuilt-in bios: ") +
                             (BuiltinBiosAreStandIns() ? "stand-ins; each boots no device and runs only in an emulator"
                                                       : "real dumps") +
                             "\n" + slots);
}

}  // namespace
}  // namespace flashwright::test
