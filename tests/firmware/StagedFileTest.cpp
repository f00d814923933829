// The steps that put a written file in place: writing it through to the disk and the
// rename. Their failures name the destination and leave it as it was, with no temporary
// file behind.
#include <cerrno>
#include <filesystem>

#include "firmware/Paths.h"
#include "support/DiskProxy.h"
#include "support/FaultDisk.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

class StagedFileTest : public TempDirTest {};

TEST_F(StagedFileTest, AFailureToPutAFileInPlaceLeavesEveryDestinationAsItWas) {
  const Bytes image = Image(Pattern(32768, 2), Pattern(1000, 3));
  const struct {
    const char* name;
    Fault fault;
    std::int32_t code;
    const char* failed;
    const char* verb;
    bool gxbThere = true;  ///< whether a gxb file is there before the split
  } rows[] = {
      {"bios not written through", {Step::Sync, "bios.bin", 0, EIO}, 1117, "bios.bin", "write"},
      {"gxb not written through", {Step::Sync, "fw.gxb", 0, ENOSPC}, 112, "fw.gxb", "write"},
      {"bios not renamed", {Step::Rename, "bios.bin", 0, EBUSY}, 32, "bios.bin", "replace"},
      // The two files take their places together or not at all: never a new bios beside an old gxb.
      {"old gxb not moved aside, after the old bios was", {Step::Rename, "fw.gxb", 0, EIO}, 1117, "fw.gxb", "replace"},
      {"new bios not put in place", {Step::Rename, "bios.bin", 1, EACCES}, 5, "bios.bin", "replace"},
      {"new gxb not put in place, after the new bios was", {Step::Rename, "fw.gxb", 1, EIO}, 1117, "fw.gxb", "replace"},
      {"new gxb where there was none not put in place",
       {Step::Rename, "fw.gxb", 0, EACCES},
       5,
       "fw.gxb",
       "replace",
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Write("image.bin", image);
    Write("bios.bin", {1, 2, 3});
    if (row.gxbThere)
      Write("fw.gxb", {4, 5});
    else
      std::filesystem::remove(Path("fw.gxb"));
    const auto before = Snapshot();
    FaultDisk disk(row.fault);
    ScopedDisk scoped(disk);
    try {
      (void)SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("fw.gxb"));
      ADD_FAILURE() << "no failure";
    } catch (const IoFailure& failure) {
      EXPECT_EQ(failure.code(), row.code);
      EXPECT_EQ(failure.path(), Path(row.failed)) << "the destination, not its temporary file";
      EXPECT_EQ(SummarizeFailure(failure), "Could not " + std::string(row.verb) + " " + Path(row.failed) + ": " +
                                               IoFailureExplanation(row.code) + " (code " + std::to_string(row.code) +
                                               ").");
    }
    EXPECT_EQ(Snapshot(), before) << "old files whole, no temporary file left";
  }
}

TEST_F(StagedFileTest, ExistingFilesAreRefusedBeforeAnythingIsReadWhereTheCallerSaysSo) {
  const Bytes image = Image(Pattern(32768, 2), Pattern(1000, 3));
  const Bytes multi = MultiFirmware(1000, {{100, Block(40, 1)}, {500, Block(50, 2)}});
  if (!OnWindows()) std::filesystem::create_symlink(Path("nowhere.bin"), dir_ / "dangling.bin");
  const auto split = [&](const std::string& bios, const std::string& gxb) {
    return SplitFirmware(Path("image.bin"), bios, gxb, Existing::Refuse);
  };
  const auto link = [&](const std::string& destination) {
    return LinkFirmware(
        BiosChoice::Stock157, "", Path("in.gxb"), [=] { return std::optional(destination); }, Existing::Refuse);
  };
  // A caller that knows its answers asks them all first; a refused one ends the run.
  const auto extract = [&](const std::vector<std::string>& answers) -> OperationOutcome {
    ScriptedAnswers scripted{{answers.begin(), answers.end()}};
    try {
      (void)ExtractFirmwares(
          Path("multi.bin"),
          [&](const BlockAsk& ask) {
            if (ask.refused != nullptr) throw *ask.refused;
            return scripted.callback()();
          },
          Existing::Refuse, Asking::AllFirst);
    } catch (const OutcomeBox& refused) {
      return refused;
    }
    return std::nullopt;
  };
  const struct {
    const char* name;
    std::function<OperationOutcome()> run;
    OutcomeKind kind;
    FileRole role;
    std::string path;
    bool posixOnly = false;  ///< a link, which only the POSIX tests make
  } rows[] = {
      {"split: the bios exists", [&] { return split(Path("old.bin"), Path("new.gxb")); },
       OutcomeKind::DestinationExists, FileRole::Bios, Path("old.bin")},
      {"split: the gxb exists", [&] { return split(Path("new.bin"), Path("old.bin")); }, OutcomeKind::DestinationExists,
       FileRole::Gxb, Path("old.bin")},
      {"split: a dangling link", [&] { return split(Path("new.bin"), Path("dangling.bin")); },
       OutcomeKind::DestinationExists, FileRole::Gxb, Path("dangling.bin"), true},
      {"link: the image exists", [&] { return link(Path("old.bin")); }, OutcomeKind::DestinationExists, FileRole::Image,
       Path("old.bin")},
      {"extract: the second block's file exists",
       [&] {
         return extract({Path("new.gxb"), Path("old.bin")});
       },
       OutcomeKind::DestinationExists, FileRole::Block, Path("old.bin")},
      {"extract: the source as an answer",
       [&] {
         return extract({Path("new.gxb"), Path("multi.bin")});
       },
       OutcomeKind::DestinationIsInput, FileRole::Block, Path("multi.bin")},
      {"extract: one file for two blocks",
       [&] {
         return extract({Path("new.gxb"), Path("new.gxb")});
       },
       OutcomeKind::SameBlockFile, FileRole::Block, Path("new.gxb")},
  };
  for (const auto& row : rows) {
    if (row.posixOnly && OnWindows()) continue;
    SCOPED_TRACE(row.name);
    Write("image.bin", image);
    Write("in.gxb", Pattern(10));
    Write("multi.bin", multi);
    Write("old.bin", {1, 2, 3});
    const auto before = Snapshot();
    const OperationOutcome outcome = row.run();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->kind, row.kind);
    ASSERT_EQ(outcome->files.size(), 1u);
    EXPECT_EQ(outcome->files[0].role, row.role);
    EXPECT_EQ(outcome->files[0].path, row.path);
    EXPECT_EQ(Snapshot(), before) << "nothing is written, not even the blocks before the one refused";
  }
  EXPECT_EQ(ExplainOutcome(Outcome(OutcomeKind::DestinationExists, {{FileRole::Gxb, "old.bin", -1, 0}})),
            "old.bin: the file exists.");

  // Devices are written where they stand, and files that are not there are made.
  EXPECT_PRED2(ShowsBox, split(Path("new.bin"), NullDevice()), Outcome(OutcomeKind::Done));
  EXPECT_EQ(Read("new.bin"), Pattern(32768, 2));
}

// Another program makes the destination while the job writes its temporary file.
class AppearingDisk final : public DiskProxy {
 public:
  explicit AppearingDisk(std::string destination) : destination_(std::move(destination)) {}
  int CreateUnique(const std::string& pattern, std::string& created) override {
    WriteFileAt(destination_, {9, 9});
    return DiskProxy::CreateUnique(pattern, created);
  }

 private:
  std::string destination_;
};

TEST_F(StagedFileTest, AFileThatAppearsMeanwhileIsNotReplacedWhereExistingFilesAreRefused) {
  Write("in.gxb", Pattern(10));
  AppearingDisk disk(Path("fw.bin"));
  ScopedDisk scoped(disk);
  ScriptedAnswers answers{{Path("fw.bin")}};
  const int exists = AlreadyThereCode();
  EXPECT_EQ(FailureCode([&] {
              (void)LinkFirmware(BiosChoice::Stock157, "", Path("in.gxb"), answers.callback(), Existing::Refuse);
            }),
            exists);
  EXPECT_EQ(Read("fw.bin"), (Bytes{9, 9})) << "the other program's file is whole";
  EXPECT_EQ(Snapshot().size(), 2u) << "no temporary file is left";
}

// Records the names of the temporary files made.
class NamingDisk final : public DiskProxy {
 public:
  int CreateUnique(const std::string& pattern, std::string& created) override {
    patterns.push_back(FileNameOf(pattern));
    return DiskProxy::CreateUnique(pattern, created);
  }
  std::vector<std::string> patterns;
};

TEST_F(StagedFileTest, ALongNameStillWorks) {
  std::string accents;
  for (int i = 0; i < 127; ++i) accents += "\u00E9";
  const struct {
    const char* name;
    std::string file;
    std::string kept;  ///< what of the name the temporary file keeps
  } rows[] = {
      {"235 bytes", std::string(235, 'n'), std::string(235, 'n')},
      {"236 bytes", std::string(236, 'n'), std::string(235, 'n')},
      {"255 bytes, the longest name there is", std::string(255, 'n'), std::string(235, 'n')},
      {"255 bytes of two-byte characters and one more", accents + "x", accents.substr(0, 234)},
  };
  Write("in.gxb", Pattern(10));
  Write("image.bin", Image(Pattern(32768), Pattern(10)));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    NamingDisk disk;
    ScopedDisk scoped(disk);
    ScriptedAnswers answers{{Path(row.file)}};
    EXPECT_PRED2(ShowsBox, LinkFirmware(BiosChoice::Stock157, "", Path("in.gxb"), answers.callback()),
                 Outcome(OutcomeKind::Done));
    EXPECT_EQ(Read(row.file)->size(), 524'288u);
    EXPECT_PRED2(ShowsBox, SplitFirmware(Path("image.bin"), Path("b.bin"), Path(row.file)), Outcome(OutcomeKind::Done));
    EXPECT_EQ(Read(row.file), Pattern(10));
    ASSERT_FALSE(disk.patterns.empty());
    EXPECT_EQ(disk.patterns[0], "." + row.kept + ".flashwright-XXXXXX");
    for (const std::string& pattern : disk.patterns) EXPECT_LE(pattern.size(), 255u);
    std::filesystem::remove(FsPath(Path(row.file)));
  }
  EXPECT_EQ(Snapshot().size(), 3u) << "no temporary file is left";
}

}  // namespace
}  // namespace flashwright::test
