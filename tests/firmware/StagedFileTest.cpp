// The steps that put a written file in place: writing it through to the disk and the
// rename. Their failures name the destination and leave it as it was, with no temporary
// file behind.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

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
  } rows[] = {
      {"bios not written through", {Step::Sync, "bios.bin", 0, EIO}, 1117, "bios.bin", "write"},
      {"gxb not written through", {Step::Sync, "fw.gxb", 0, ENOSPC}, 112, "fw.gxb", "write"},
      {"bios not renamed", {Step::Rename, "bios.bin", 0, EBUSY}, 32, "bios.bin", "replace"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Write("image.bin", image);
    Write("bios.bin", {1, 2, 3});
    Write("fw.gxb", {4, 5});
    const auto before = Snapshot();
    FaultDisk disk(row.fault);
    ScopedDisk scoped(disk);
    try {
      (void)SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("fw.gxb"));
      ADD_FAILURE() << "no failure";
    } catch (const IoFailure& failure) {
      EXPECT_EQ(failure.code(), row.code);
      EXPECT_EQ(failure.path(), Path(row.failed)) << "the destination, not its temporary file";
      EXPECT_EQ(failure.summary(), "Could not " + std::string(row.verb) + " " + Path(row.failed) + ": " +
                                       IoFailureExplanation(row.code) + " (code " + std::to_string(row.code) + ").");
    }
    EXPECT_EQ(Snapshot(), before) << "old files whole, no temporary file left";
  }
}

TEST_F(StagedFileTest, AFifoNobodyReadsFailsAtOnceInsteadOfWaiting) {
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  Write("image.bin", Image(Pattern(32768), Pattern(10)));
  EXPECT_EQ(FailureCode([&] { (void)SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("pipe")); }), 1);
  EXPECT_FALSE(Exists("bios.bin"));
}

TEST_F(StagedFileTest, ALoopOfLinksIsNeverReplaced) {
  std::filesystem::create_symlink("b", dir_ / "a");
  std::filesystem::create_symlink("a", dir_ / "b");
  Write("in.gxb", Pattern(10));
  ScriptedAnswers answers{{Path("a")}};
  EXPECT_EQ(FailureCode([&] { (void)LinkFirmware(BiosChoice::Stock157, "", Path("in.gxb"), answers.callback()); }),
            1921);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "a"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "b"));
}

}  // namespace
}  // namespace flashwright::test
