// Splitting against what only POSIX systems make: devices, links, permission bits, other
// users, descriptor limits.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/PosixSupport.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

const OutcomeBox kDone = Outcome(OutcomeKind::Done);

class SplitterPosixTest : public TempDirTest {
 protected:
  const Bytes bios_ = Pattern(BiosAreaSize, 3);
};

TEST_F(SplitterPosixTest, DevicesAreWrittenWhereTheyStand) {
  Write("image.bin", Image(bios_, Pattern(10)));
  Write("bios.bin", {1, 2, 3});
  EXPECT_EQ(FailureCode([&] { (void)SplitFirmware(Path("image.bin"), Path("bios.bin"), "/dev/full"); }), 112);
  EXPECT_EQ(Read("bios.bin"), (Bytes{1, 2, 3})) << "nothing is put in place when the other file fails";
  EXPECT_PRED2(ShowsBox, SplitFirmware(Path("image.bin"), Path("bios.bin"), "/dev/null"), kDone);
  EXPECT_EQ(Read("bios.bin"), bios_);
}

TEST_F(SplitterPosixTest, AReadOnlyDestinationIsRefusedAndKept) {
  const auto image = Write("image.bin", Image(bios_, Pattern(10)));
  const auto bios = Write("bios.bin", {1, 2, 3});
  ::chmod(bios.c_str(), 0444);
  const int status =
      RunUnprivileged(dir_, [&] { return FailureCode([&] { (void)SplitFirmware(image, bios, Path("fw.gxb")); }); });
  if (status == kFolderUnreachable) GTEST_SKIP() << "the test folder is out of an unprivileged user's reach";
  EXPECT_EQ(status, 5) << "access denied, as opening the file for writing gives";
  EXPECT_EQ(Read("bios.bin"), (Bytes{1, 2, 3}));
  EXPECT_FALSE(Exists("fw.gxb"));
}

TEST_F(SplitterPosixTest, ALinkIsWrittenThroughAndTheModeKept) {
  Write("image.bin", Image(bios_, Pattern(10)));
  std::filesystem::create_directory(dir_ / "real");
  const auto target = Write("real/bios.bin", {1});
  ::chmod(target.c_str(), 0640);
  std::filesystem::create_symlink("real/bios.bin", dir_ / "bios.bin");
  EXPECT_PRED2(ShowsBox, SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("fw.gxb")), kDone);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "bios.bin"));
  EXPECT_EQ(Read("real/bios.bin"), bios_);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SplitterPosixTest, ReadOnlyImageSplitsForAnUnprivilegedUser) {
  const auto image = Write("image.bin", Image(bios_, Pattern(10)));
  ::chmod(image.c_str(), 0444);
  const int status = RunUnprivileged(dir_, [&] {
    const auto outcome = SplitFirmware(image, Path("bios.bin"), Path("fw.gxb"));
    return ShowsBox(outcome, kDone) ? 0 : 91;
  });
  if (status == kFolderUnreachable) GTEST_SKIP() << "the test folder is out of an unprivileged user's reach";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Read("fw.gxb"), Pattern(10));
}

TEST_F(SplitterPosixTest, UnreadableImageIsRefusedBeforeAnythingIsCreated) {
  const auto image = Write("image.bin", Image(bios_, Pattern(10)));
  ::chmod(image.c_str(), 0200);
  const int status =
      RunUnprivileged(dir_, [&] { return FailureCode([&] { (void)SplitFirmware(image, Path("bios.bin"), Path("fw.gxb")); }); });
  if (status == kFolderUnreachable) GTEST_SKIP() << "the test folder is out of an unprivileged user's reach";
  EXPECT_EQ(status, 5);
  EXPECT_FALSE(Exists("bios.bin"));
}

TEST_F(SplitterPosixTest, TooManyOpenFilesStopsAtTheStepThatNeedsOneMore) {
  const auto image = Write("image.bin", Image(bios_, Pattern(10)));
  const int status = RunInChild([&] {
    CheckTypesWhileDescriptorsAreFree();
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    // Room for the image and the bios file, not for the gxb file.
    const rlimit limit{static_cast<rlim_t>(lowestFree + 2), static_cast<rlim_t>(lowestFree + 2)};
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 90;
    return FailureCode([&] { (void)SplitFirmware(image, Path("bios.bin"), Path("fw.gxb")); });
  });
  EXPECT_EQ(status, 4);
  EXPECT_FALSE(Exists("bios.bin")) << "no file is made when the other one cannot be";
  EXPECT_FALSE(Exists("fw.gxb"));
}

}  // namespace
}  // namespace flashwright::test
