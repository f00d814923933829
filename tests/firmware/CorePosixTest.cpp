// The core against what only POSIX systems make: errno, permission bits, other users,
// descriptor limits, a full disk, devices, links and FIFOs.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/PosixSupport.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// Checks the codes the core reports for POSIX failures, first from a bare errno, then from real
// files that cannot be opened, read or written. The tests put their files in the folder
// TempDirTest provides, and FailureCode turns a failed call into a number to compare. Cases that
// need a lowered limit or fewer rights go through RunInChild or RunUnprivileged, which hand back
// the lambda's value as a status.
class ByteFilePosixTest : public TempDirTest {};

TEST_F(ByteFilePosixTest, ErrnoMapsOntoWindowsCodesByMeaning) {
  // Neither file is made. ENOENT alone cannot tell a missing file from a missing folder, so the
  // path decides: 2 where the parent folder exists, 3 where it does not. EXDEV is expected back
  // under its own number.
  const std::string inExistingFolder = Path("missing.bin");
  const std::string inMissingFolder = Path("nowhere/missing.bin");
  const struct {
    int error;
    const std::string& path;
    std::int32_t code;
  } rows[] = {
      {ENOENT, inExistingFolder, 2},   {ENOENT, inMissingFolder, 3},          {ENOTDIR, inExistingFolder, 3},
      {EMFILE, inExistingFolder, 4},   {ENFILE, inExistingFolder, 4},         {EACCES, inExistingFolder, 5},
      {EPERM, inExistingFolder, 5},    {EROFS, inExistingFolder, 5},          {EISDIR, inExistingFolder, 5},
      {EBADF, inExistingFolder, 6},    {EINVAL, inExistingFolder, 87},        {ENOSPC, inExistingFolder, 112},
      {EDQUOT, inExistingFolder, 112}, {ENAMETOOLONG, inExistingFolder, 206}, {EFBIG, inExistingFolder, 223},
      {EBUSY, inExistingFolder, 32},   {ETXTBSY, inExistingFolder, 32},       {EIO, inExistingFolder, 1117},
      {ELOOP, inExistingFolder, 1921}, {EXDEV, inExistingFolder, EXDEV},      {ENXIO, inExistingFolder, 1},
      {ENODEV, inExistingFolder, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.error);
    EXPECT_EQ(SystemErrorCode(row.error, row.path, SystemDisk()), row.code);
  }
  EXPECT_EQ(SystemErrorCode(ENOENT, "relative-missing.bin", SystemDisk()), 2)
      << "a bare name lives in the working folder";
}

TEST_F(ByteFilePosixTest, OpeningFailsWithTheCodeOfTheCause) {
  Write("file", {1, 2, 3});
  std::filesystem::create_directory(dir_ / "folder");
  // The link names itself, so following it ends in ELOOP.
  std::filesystem::create_symlink("loop", dir_ / "loop");
  // Linux file systems commonly stop a name at 255 bytes, so 300 gives ENAMETOOLONG.
  const std::string longName(300, 'n');
  const struct {
    const char* name;
    std::string path;
    std::int32_t code;
  } rows[] = {
      {"missing file", Path("missing"), 2},         {"missing folder", Path("nowhere/missing"), 3},
      {"file as a folder", Path("file/inside"), 3}, {"a folder", Path("folder"), 5},
      {"name too long", Path(longName), 206},       {"link loop", Path("loop"), 1921},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FailureCode([&] { (void)ByteFile::OpenForReading(row.path); }), row.code);
    EXPECT_FALSE(ByteFile::TryOpenForReading(row.path).has_value());
    // Creating a file that is merely missing would succeed, so the row with code 2 is left out;
    // the other causes stop writing as they stop reading.
    if (row.code != 2) {
      EXPECT_EQ(FailureCode([&] { (void)ByteFile::CreateForWriting(row.path); }), row.code);
    }
  }
}

TEST_F(ByteFilePosixTest, ReadOnlyFileOpensAndReadsEveryByte) {
  const auto path = Write("ro.bin", {9, 8, 7});
  ::chmod(path.c_str(), 0444);
  ByteFile file = ByteFile::OpenForReading(path);
  std::uint8_t byte = 0;
  Bytes seen;
  for (int i = 0; i < 3; ++i) {
    file.ReadByte(byte);
    seen.push_back(byte);
  }
  EXPECT_EQ(seen, (Bytes{9, 8, 7}));
  // The three bytes are used up, so the fourth read must fail instead of leaving the old value in
  // place as if it had been read.
  const int code = FailureCode([&] { file.ReadByte(byte); });
  EXPECT_EQ(code, 100);
  EXPECT_EQ(ErrorBoxText(IoFailureMessage(code)), "Lecture au-delà de la fin de fichier.");
  file.Close();
}

TEST_F(ByteFilePosixTest, FullDiskRaisesTheSystemsCode) {
  // Linux lets /dev/full be opened and fails its writes with ENOSPC. The create must therefore
  // succeed, and the error has to surface in the write itself, for one byte as for many.
  ByteFile full = ByteFile::CreateForWriting("/dev/full");
  EXPECT_EQ(FailureCode([&] { full.WriteByte(1); }), 112);
  EXPECT_EQ(FailureCode([&] { full.WriteAll(Pattern(100)); }), 112);
}

// Root passes over permission bits, so these opens have to be tried as another user. Mode 0000
// blocks reading the file, and a folder only its owner may enter blocks creating one in it. Status
// 91 means that at least one of the two codes was not 5.
TEST_F(ByteFilePosixTest, PermissionDeniedIsCode5ForAnUnprivilegedUser) {
  const auto secret = Write("secret.bin", {1});
  ::chmod(secret.c_str(), 0000);
  std::filesystem::create_directory(dir_ / "locked");
  std::filesystem::permissions(dir_ / "locked", std::filesystem::perms::owner_all);
  const int status = RunUnprivileged(dir_, [&] {
    const int read = FailureCode([&] { (void)ByteFile::OpenForReading(secret); });
    const int create = FailureCode([&] { (void)ByteFile::CreateForWriting(Path("locked/new.bin")); });
    return read == 5 && create == 5 ? 0 : 91;
  });
  if (status == kFolderUnreachable) GTEST_SKIP() << "the test folder is out of an unprivileged user's reach";
  EXPECT_EQ(status, 0);
}

TEST_F(ByteFilePosixTest, TooManyOpenFilesIsCode4) {
  const auto path = Write("f", {1});
  const int status = RunInChild([&] {
    CheckTypesWhileDescriptorsAreFree();
    // dup takes the lowest free descriptor, and closing it frees that number again. RLIMIT_NOFILE
    // is one above the highest number allowed: if 3 is the lowest free, a limit of 3 leaves 0 to
    // 2, so the next open fails with EMFILE.
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    const rlimit limit{static_cast<rlim_t>(lowestFree), static_cast<rlim_t>(lowestFree)};
    // 90 keeps a limit that could not be set apart from the 4 the test expects.
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 90;
    return FailureCode([&] { (void)ByteFile::OpenForReading(path); });
  });
  EXPECT_EQ(status, 4);
}

class SplitterPosixTest : public TempDirTest {
 protected:
  // Fills the whole bios area, so splitting an image built from it must give back exactly these
  // bytes as the bios file.
  const Bytes bios_ = Pattern(BiosAreaSize, 3);
};

TEST_F(SplitterPosixTest, DevicesAreWrittenWhereTheyStand) {
  Write("image.bin", Image(bios_, Pattern(10)));
  Write("bios.bin", {1, 2, 3});
  EXPECT_EQ(FailureCode([&] { (void)SplitFirmware(Path("image.bin"), Path("bios.bin"), "/dev/full"); }), 112);
  EXPECT_EQ(Read("bios.bin"), (Bytes{1, 2, 3})) << "nothing is put in place when the other file fails";
  // /dev/null takes whatever is written, so the same split now succeeds and the old bios file is
  // replaced.
  EXPECT_PRED2(ShowsBox, SplitFirmware(Path("image.bin"), Path("bios.bin"), "/dev/null"), kDone);
  EXPECT_EQ(Read("bios.bin"), bios_);
}

TEST_F(SplitterPosixTest, AReadOnlyDestinationIsRefusedAndKept) {
  const auto image = Write("image.bin", Image(bios_, Pattern(10)));
  const auto bios = Write("bios.bin", {1, 2, 3});
  ::chmod(bios.c_str(), 0444);
  // A rename over a file asks for rights on its folder, not on the file, so a staged result could
  // replace a 0444 file. The code 5 has to come from looking at the destination's own permissions.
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
  // The 0640 set on this file differs from the 0600 that mkostemp gives a new file, so a staged
  // file put in place without copying the mode would show.
  const auto target = Write("real/bios.bin", {1});
  ::chmod(target.c_str(), 0640);
  std::filesystem::create_symlink("real/bios.bin", dir_ / "bios.bin");
  EXPECT_PRED2(ShowsBox, SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("fw.gxb")), kDone);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "bios.bin"));
  EXPECT_EQ(Read("real/bios.bin"), bios_);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky bits.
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
  // Mode 0200 allows writing but not reading, so the split has to fail on opening the image,
  // before it makes an output.
  const auto image = Write("image.bin", Image(bios_, Pattern(10)));
  ::chmod(image.c_str(), 0200);
  const int status = RunUnprivileged(
      dir_, [&] { return FailureCode([&] { (void)SplitFirmware(image, Path("bios.bin"), Path("fw.gxb")); }); });
  if (status == kFolderUnreachable) GTEST_SKIP() << "the test folder is out of an unprivileged user's reach";
  EXPECT_EQ(status, 5);
  EXPECT_FALSE(Exists("bios.bin"));
}

TEST_F(SplitterPosixTest, TooManyOpenFilesStopsAtTheStepThatNeedsOneMore) {
  const auto image = Write("image.bin", Image(bios_, Pattern(10)));
  const int status = RunInChild([&] {
    CheckTypesWhileDescriptorsAreFree();
    // With 3 as the lowest free descriptor the limit becomes 5: numbers 3 and 4 can still be
    // opened, and the third open fails with EMFILE.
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

class StagedFilePosixTest : public TempDirTest {};

// A plain open for writing waits until a FIFO has a reader, which would hang the test. With
// O_NONBLOCK it fails at once with ENXIO, which maps to 1.
TEST_F(StagedFilePosixTest, AFifoNobodyReadsFailsAtOnceInsteadOfWaiting) {
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  Write("image.bin", Image(Pattern(32768), Pattern(10)));
  EXPECT_EQ(FailureCode([&] { (void)SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("pipe")); }), 1);
  EXPECT_FALSE(Exists("bios.bin"));
}

// The links point at each other, so no real file stands behind either. A rename onto "a" would
// still succeed and turn the link into a file; the job must stop with ELOOP's code instead.
TEST_F(StagedFilePosixTest, ALoopOfLinksIsNeverReplaced) {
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
