// The command line against what only POSIX systems make: permission bits, names that are
// not UTF-8, terminals, devices and FIFOs as destinations.
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CliRunner.h"

namespace flashwright::test {
namespace {

// Checks that each kind of destination gets its own treatment: a regular file is replaced under
// its old mode, a symbolic link is followed, a device or FIFO is written directly, and a terminal
// is refused. Most runs go through Cli and Json. The terminal and FIFO tests also fork a child of
// their own, because something must hold the other end, and read its exit status.
class CliPosixTest : public CliTest {};

TEST_F(CliPosixTest, ForceReplacesAndKeepsThePermissionBits) {
  Write("fw.bin", Image(Pattern(32'768), Pattern(100)));
  const auto gxb = Write("fw.gxb", Pattern(5000));
  // 0640 is neither 0600 nor 0644, the usual modes of a new file, so finding it afterwards shows
  // that the old bits were carried over.
  ASSERT_EQ(::chmod(gxb.c_str(), 0640), 0);
  EXPECT_EQ(Cli({"split", "fw.bin", "--force"}).exit, 0);
  EXPECT_EQ(Read("fw.gxb"), Pattern(100));
  struct stat info {};
  ASSERT_EQ(::stat(gxb.c_str(), &info), 0);
  // The mask drops the file type, which st_mode holds beside the permission bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  // A destination that is a symbolic link is written through to its target; the link stays.
  std::filesystem::create_directory(dir_ / "real");
  Write("real/bios.bin", {1});
  // The first split left a regular file under this name, and create_symlink fails when the name is
  // taken. The link's relative target is resolved from the folder the link is in.
  std::filesystem::remove(dir_ / "fw.bios.bin");
  std::filesystem::create_symlink("real/bios.bin", dir_ / "fw.bios.bin");
  EXPECT_EQ(Cli({"split", "fw.bin", "--force"}).exit, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "fw.bios.bin"));
  EXPECT_EQ(Read("real/bios.bin"), Pattern(32'768));
  // The walk is recursive so that it also covers real/, where the link's target was written.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".flashwright-"), std::string::npos) << "no temporary file is left";
}

TEST_F(CliPosixTest, JsonStaysValidForNamesThatAreNotUtf8) {
  // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8. JSON must show each as U+FFFD, which is
  // EF BF BD, hence two of them below.
  const std::string name = "fw\xff\xfe.bin";
  Write(name, Image(Pattern(32'768), Pattern(10)));
  const json doc = Json({"split", name}, 0);
  EXPECT_EQ(doc["image"], "fw\xEF\xBF\xBD\xEF\xBF\xBD.bin");
  EXPECT_EQ(Read("fw\xff\xfe.gxb"), Pattern(10)) << "the file itself keeps its bytes";
}

TEST_F(CliPosixTest, AnImageIsNotWrittenToATerminal) {
  Write("game.gxb", Pattern(10));
  Write("mine.bin", Pattern(32'768));
  int terminal = -1;
  char name[256] = {};
  // Cli sends output to files, so the child gets a pseudo-terminal as its standard streams
  // instead.
  const pid_t child = ::forkpty(&terminal, name, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::chdir(dir_.c_str()) != 0) ::_exit(120);
    const char* argv[] = {program_.c_str(), "link", "game.gxb", "--bios", "mine.bin", "-o", "-", nullptr};
    ::execv(program_.c_str(), const_cast<char* const*>(argv));
    ::_exit(121);
  }
  std::string seen;
  char buffer[512];
  // Linux ends this with a read error rather than 0 once the child's side is closed; both stop the
  // loop. Reading comes before waiting, or a child with much to print could block.
  for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<std::size_t>(n));
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(terminal);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(seen.find("standard output is a terminal"), std::string::npos) << seen;
  EXPECT_LT(seen.size(), 200u) << "no image bytes on the terminal";
}

TEST_F(CliPosixTest, ADeviceAsADestinationNeedsNoForceAndReportsWhatWentIn) {
  Write("game.gxb", Pattern(10));
  Write("mine.bin", Pattern(32'768));
  const Ran run = Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", "/dev/null"});
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.out, "wrote /dev/null (524,288 bytes, a device, not a file)\n");
  const json doc = Json({"link", "game.gxb", "--bios", "mine.bin", "-o", "/dev/null"}, 0);
  EXPECT_EQ(doc["files"][0], (json{{"path", "/dev/null"}, {"size", 524'288}, {"sha256", nullptr}}));

  // A FIFO with a reader takes the image as it is written.
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  // Opening a FIFO waits for the other side, so the reader needs its own process. Its exit status
  // tells whether all 524,288 bytes came through.
  const pid_t reader = ::fork();
  if (reader == 0) {
    const int fd = ::open(Path("pipe").c_str(), O_RDONLY);
    std::size_t total = 0;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) total += static_cast<std::size_t>(n);
    ::_exit(total == 524'288 ? 0 : 1);
  }
  ::usleep(100'000);
  EXPECT_EQ(Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", "pipe"}).exit, 0);
  int status = 0;
  ::waitpid(reader, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the reader got the whole image";
}

}  // namespace
}  // namespace flashwright::test
