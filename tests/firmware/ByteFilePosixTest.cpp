// The file layer against what only POSIX systems make: errno, permission bits, other
// users, descriptor limits, a full disk.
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

// Provokes real system errors in a temporary folder and checks which Windows-style code reaches
// the caller. The mapping from errno is first tested on its own through SystemErrorCode, then
// through opening, reading and writing with ByteFile. Cases that need another user or a lower
// descriptor limit run in a child process, which hands its result back as an exit status, so the
// test process keeps its own rights and limits.
class ByteFilePosixTest : public TempDirTest {};

// ENOENT alone does not settle the code: the path's folder is looked at too, giving 2 when the
// folder exists and 3 when it does not. EXDEV expects its own number back, as a value passed
// through unchanged.
TEST_F(ByteFilePosixTest, ErrnoMapsOntoWindowsCodesByMeaning) {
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
    EXPECT_EQ(SystemErrorCode(row.error, row.path), row.code);
  }
  EXPECT_EQ(SystemErrorCode(ENOENT, "relative-missing.bin"), 2) << "a bare name lives in the working folder";
}

TEST_F(ByteFilePosixTest, OpeningFailsWithTheCodeOfTheCause) {
  Write("file", {1, 2, 3});
  std::filesystem::create_directory(dir_ / "folder");
  std::filesystem::create_symlink("loop", dir_ / "loop");
  // File systems in common use allow 255 bytes in one name, so 300 gives ENAMETOOLONG.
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
    // The row with code 2 is left out because creating an absent file in an existing folder
    // succeeds.
    if (row.code != 2) {
      EXPECT_EQ(FailureCode([&] { (void)ByteFile::CreateForWriting(row.path); }), row.code);
    }
  }
}

TEST_F(ByteFilePosixTest, ReadOnlyFileOpensAndReadsEveryByte) {
  const auto path = Write("ro.bin", {9, 8, 7});
  ::chmod(path.c_str(), 0444);
  // Opening must ask for read access alone, since mode 0444 refuses a request to write.
  ByteFile file = ByteFile::OpenForReading(path);
  std::uint8_t byte = 0;
  Bytes seen;
  for (int i = 0; i < 3; ++i) {
    file.ReadByte(byte);
    seen.push_back(byte);
  }
  EXPECT_EQ(seen, (Bytes{9, 8, 7}));
  // The three bytes are used up, so this fourth checked read raises 100 instead of leaving the
  // byte as it was.
  const int code = FailureCode([&] { file.ReadByte(byte); });
  EXPECT_EQ(code, 100);
  EXPECT_EQ(ErrorBoxText(IoFailureMessage(code)), "Lecture au-delà de la fin de fichier.");
  file.Close();
}

TEST_F(ByteFilePosixTest, FullDiskRaisesTheSystemsCode) {
  // Linux lets this device be opened and then fails writes with ENOSPC, so the error comes from
  // the write, for one byte and for a block alike.
  ByteFile full = ByteFile::CreateForWriting("/dev/full");
  EXPECT_EQ(FailureCode([&] { full.WriteByte(1); }), 112);
  EXPECT_EQ(FailureCode([&] { full.WriteAll(Pattern(100)); }), 112);
}

TEST_F(ByteFilePosixTest, PermissionDeniedIsCode5ForAnUnprivilegedUser) {
  const auto secret = Write("secret.bin", {1});
  ::chmod(secret.c_str(), 0000);
  std::filesystem::create_directory(dir_ / "locked");
  std::filesystem::permissions(dir_ / "locked", std::filesystem::perms::owner_all);
  // Root passes over permission bits, so the attempts are made as another user. The child can
  // return one number, so both codes fold into 0 or 91.
  const int status = RunUnprivileged(dir_, [&] {
    const int read = FailureCode([&] { (void)ByteFile::OpenForReading(secret); });
    const int create = FailureCode([&] { (void)ByteFile::CreateForWriting(Path("locked/new.bin")); });
    return read == 5 && create == 5 ? 0 : 91;
  });
  // An unreachable folder would also give code 5, so this case is sorted out before the status is
  // judged.
  if (status == kFolderUnreachable) GTEST_SKIP() << "the test folder is out of an unprivileged user's reach";
  EXPECT_EQ(status, 0);
}

TEST_F(ByteFilePosixTest, TooManyOpenFilesIsCode4) {
  const auto path = Write("f", {1});
  const int status = RunInChild([&] {
    CheckTypesWhileDescriptorsAreFree();
    // Duplicating and closing finds the lowest free descriptor. The limit is one above the highest
    // number allowed, so with 3 free first, a limit of 3 keeps 0 to 2 and the next open gets
    // EMFILE.
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    const rlimit limit{static_cast<rlim_t>(lowestFree), static_cast<rlim_t>(lowestFree)};
    // The status 90 sets a refused limit apart from the expected 4.
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 90;
    return FailureCode([&] { (void)ByteFile::OpenForReading(path); });
  });
  EXPECT_EQ(status, 4);
}

}  // namespace
}  // namespace flashwright::test
