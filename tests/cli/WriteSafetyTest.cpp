// The command line's writes under the failures a disk really gives: a file system that
// fills up in the middle of a file, a device that is always full, a folder it may not
// write into, a file size limit, a file that cannot be replaced, and the process killed in
// the middle of a write. Afterwards every destination holds its old bytes or its new
// bytes, never a mix, and a split's two files are both old or both new; only a killed
// process may leave a temporary file, named after its destination.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "CliRunner.h"

namespace flashwright::test {
namespace {

// ".NAME.flashwright-XXXXXX": the temporary file of the destination NAME.
bool IsTemporaryOf(const std::string& file, const std::string& destination) {
  const std::string prefix = "." + destination + ".flashwright-";
  return file.size() == prefix.size() + 6 && file.compare(0, prefix.size(), prefix) == 0 &&
         std::all_of(file.begin() + static_cast<std::ptrdiff_t>(prefix.size()), file.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

// In the child: a file size limit, with SIGXFSZ at its default, as a user's shell leaves it:
// the program itself makes the write fail with EFBIG rather than end by the signal.
std::function<void()> FileSizeLimit(rlim_t bytes) {
  return [bytes] {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  };
}

class WriteSafetyTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    gxb_ = Pattern(400'000, 7);
    Write("game.gxb", gxb_);
    Write("fw.bin", Image(Pattern(32'768, 3), gxb_));
    Write("bios.bin", Pattern(32'768, 4));
  }
  void TearDown() override {
    if (!mounted_.empty()) ::umount2(mounted_.c_str(), MNT_DETACH);
    CliTest::TearDown();
  }

  /// A tmpfs of `kib` KiB at `name` inside the test folder; false where mounting is not
  /// allowed (not root, or a container without the right).
  bool MountSmallDisk(const std::string& name, int kib) {
    std::filesystem::create_directory(Path(name));
    const std::string options = "size=" + std::to_string(kib) + "k";
    if (::mount("tmpfs", Path(name).c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    mounted_ = Path(name);
    return true;
  }

  /// The names in a folder that are neither `keep` nor the command's temporary files.
  static std::vector<std::string> Leftovers(const std::string& folder, const std::set<std::string>& keep) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (keep.count(name) == 0) names.push_back(name);
    }
    return names;
  }

  Bytes gxb_;
  std::string mounted_;
};

TEST_F(WriteSafetyTest, AFailedWriteLeavesEveryDestinationAsItWasAndNoTemporaryFile) {
  const Bytes oldImage = Pattern(524'288, 9), oldBios = Pattern(32'768, 1), oldGxb = Pattern(5, 2);
  const bool root = ::geteuid() == 0;
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::function<void()> prepare;
    std::string failure;  // the start of standard error
  } rows[] = {
      {"link under a file size limit",
       {"link", "game.gxb", "--bios", "bios.bin", "-o", "out/fw.bin", "--force"},
       FileSizeLimit(100'000),
       "flashwright-cli: out/fw.bin: Erreur E/S 223 (code 223): "},
      {"split under a file size limit that the bios fits",
       {"split", "fw.bin", "--bios", "out/b.bin", "--gxb", "out/g.gxb", "--force"},
       FileSizeLimit(200'000),
       "flashwright-cli: out/g.gxb: "},
      {"a read-only folder, as another user",
       {"split", "fw.bin", "--bios", "out/b.bin", "--gxb", "out/g.gxb", "--force"},
       [root] {
         if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(122);
       },
       "flashwright-cli: out/b.bin: Accès au fichier refusé (code 5): "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::create_directories(Path("out"));
    Write("out/fw.bin", oldImage);
    Write("out/b.bin", oldBios);
    Write("out/g.gxb", oldGxb);
    const bool readOnly = std::string(row.name).find("read-only") != std::string::npos;
    if (readOnly) {
      if (!root) GTEST_SKIP() << "needs root to run a child as another user";
      // The other user may read the image and the folder but not write into it.
      std::filesystem::permissions(dir_, std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                             std::filesystem::perms::others_exec);
      std::filesystem::permissions(Path("fw.bin"), std::filesystem::perms::others_read,
                                   std::filesystem::perm_options::add);
      std::filesystem::permissions(Path("out"), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
      // The build folder may lie out of the other user's reach; a copy of the program does not.
      std::filesystem::copy_file(FLASHWRIGHT_CLI, Path("flashwright-cli"),
                                 std::filesystem::copy_options::overwrite_existing);
      std::filesystem::permissions(Path("flashwright-cli"), std::filesystem::perms::all &
                                                                ~std::filesystem::perms::group_write &
                                                                ~std::filesystem::perms::others_write);
      program_ = Path("flashwright-cli");
    }
    const Ran run = CliWith(row.args, row.prepare);
    EXPECT_EQ(run.exit, 3) << run.err;
    EXPECT_EQ(run.err.substr(0, row.failure.size()), row.failure);
    EXPECT_EQ(Read("out/fw.bin"), oldImage);
    EXPECT_EQ(Read("out/b.bin"), oldBios);
    EXPECT_EQ(Read("out/g.gxb"), oldGxb);
    EXPECT_EQ(Leftovers(Path("out"), {"fw.bin", "b.bin", "g.gxb"}), std::vector<std::string>{});
    std::filesystem::remove_all(Path("out"));
  }
}

TEST_F(WriteSafetyTest, AccessDeniedSaysWhichOfFourCasesItIs) {
  const bool root = ::geteuid() == 0;
  std::filesystem::create_directory(Path("locked"));
  Write("locked/fw.bin", Pattern(10, 1));
  Write("ro.bin", Pattern(10, 2));
  Write("secret.bin", Pattern(10, 3));
  std::filesystem::permissions(Path("secret.bin"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::permissions(Path("locked/fw.bin"), std::filesystem::perms::all);
  std::filesystem::permissions(Path("ro.bin"), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
  // Another user may read everything here, and write the file in the locked folder but not the folder.
  std::filesystem::permissions(dir_, std::filesystem::perms::all);
  std::filesystem::permissions(Path("locked"), std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                                   std::filesystem::perms::others_exec);
  for (const char* input : {"game.gxb", "bios.bin", "fw.bin"})
    std::filesystem::permissions(Path(input), std::filesystem::perms::others_read, std::filesystem::perm_options::add);
  if (root) {
    // The build folder may lie out of the other user's reach; a copy of the program does not.
    std::filesystem::copy_file(FLASHWRIGHT_CLI, Path("flashwright-cli"));
    std::filesystem::permissions(Path("flashwright-cli"), std::filesystem::perms::owner_all |
                                                              std::filesystem::perms::others_read |
                                                              std::filesystem::perms::others_exec);
    program_ = Path("flashwright-cli");
  }
  const auto asAnotherUser = [root] {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(122);
  };
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* err;
  } rows[] = {
      {"a read-only file",
       {"link", "game.gxb", "--bios", "bios.bin", "-o", "ro.bin", "--force"},
       "flashwright-cli: ro.bin: Accès au fichier refusé (code 5): the file is read-only\n"},
      {"a writable file in a folder that takes no new files",
       {"link", "game.gxb", "--bios", "bios.bin", "-o", "locked/fw.bin", "--force"},
       "flashwright-cli: locked/fw.bin: Accès au fichier refusé (code 5): the folder locked does not let new files be "
       "made in it\n"},
      {"a folder named as the image",
       {"split", "locked"},
       "flashwright-cli: locked: Accès au fichier refusé (code 5): it is a folder\n"},
      {"a file only its owner may read",
       {"info", "secret.bin"},
       "flashwright-cli: secret.bin: Accès au fichier refusé (code 5): you may not read it\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto before = Snapshot();
    const Ran run = CliWith(row.args, asAnotherUser);
    if (run.exit == 122) GTEST_SKIP() << "the test folder is out of another user's reach";
    EXPECT_EQ(run.exit, 3);
    EXPECT_EQ(Unwrapped(run.err), row.err);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(WriteSafetyTest, ADiskThatFillsUpInTheMiddleOfAFileLosesNothing) {
  if (!MountSmallDisk("small", 700)) GTEST_SKIP() << "mounting a tmpfs needs root";
  // Room for the old image and a little more: the new one runs out of space part way.
  const Bytes oldImage = Pattern(524'288, 9);
  Write("small/fw.bin", oldImage);
  const Ran link = Cli({"link", "game.gxb", "--bios", "bios.bin", "-o", "small/fw.bin", "--force"});
  EXPECT_EQ(link.exit, 3);
  EXPECT_EQ(Unwrapped(link.err), "flashwright-cli: small/fw.bin: Erreur E/S 112 (code 112): the disk is full\n");
  EXPECT_EQ(Read("small/fw.bin"), oldImage);
  EXPECT_EQ(Leftovers(Path("small"), {"fw.bin"}), std::vector<std::string>{});

  // Two destinations: the bios fits, the gxb does not; neither is replaced.
  Write("small/b.bin", Pattern(10, 1));
  Write("small/g.gxb", Pattern(10, 2));
  const Ran split = Cli({"split", "fw.bin", "--bios", "small/b.bin", "--gxb", "small/g.gxb", "--force"});
  EXPECT_EQ(split.exit, 3);
  EXPECT_EQ(Unwrapped(split.err), "flashwright-cli: small/g.gxb: Erreur E/S 112 (code 112): the disk is full\n");
  EXPECT_EQ(Read("small/b.bin"), Pattern(10, 1));
  EXPECT_EQ(Read("small/g.gxb"), Pattern(10, 2));
  EXPECT_EQ(Leftovers(Path("small"), {"fw.bin", "b.bin", "g.gxb"}), std::vector<std::string>{});
}

TEST_F(WriteSafetyTest, AnAlwaysFullDeviceIsWrittenInPlaceAndReported) {
  const Ran run = Cli({"link", "game.gxb", "--bios", "bios.bin", "-o", "/dev/full", "--force"});
  EXPECT_EQ(run.exit, 3);
  EXPECT_EQ(Unwrapped(run.err), "flashwright-cli: /dev/full: Erreur E/S 112 (code 112): the disk is full\n");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "never replaced by a rename";
  EXPECT_EQ(Cli({"split", "fw.bin", "--bios", "/dev/null", "--gxb", "g.gxb", "--force"}).exit, 0);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_EQ(Read("g.gxb"), gxb_);
}

TEST_F(WriteSafetyTest, ASplitWhoseGxbCannotBeReplacedReplacesNeitherFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "a bind mount needs root";
  const Bytes oldBios = Pattern(32'768, 1);
  Write("b.bin", oldBios);
  Write("g.gxb", Pattern(5, 2));
  Write("other", {9});
  // A file mounted over another cannot be renamed away: the split's second file is stuck.
  if (::mount(Path("other").c_str(), Path("g.gxb").c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "bind mounts are not allowed here";
  mounted_ = Path("g.gxb");
  const Ran run = Cli({"split", "fw.bin", "--bios", "b.bin", "--gxb", "g.gxb", "--force"});
  EXPECT_EQ(run.exit, 3);
  EXPECT_EQ(Unwrapped(run.err), "flashwright-cli: g.gxb: Erreur E/S 32 (code 32): the file is in use\n");
  EXPECT_EQ(Read("b.bin"), oldBios) << "the old bios, not a new one beside the old gxb";
  EXPECT_EQ(Read("g.gxb"), Bytes{9});
  EXPECT_EQ(Leftovers(dir_.string(), {"fw.bin", "game.gxb", "bios.bin", "b.bin", "g.gxb", "other"}),
            std::vector<std::string>{});
}

TEST_F(WriteSafetyTest, AProcessKilledAtAnyMomentLeavesOldOrNewBytesNeverAMix) {
  const Bytes oldBios = Pattern(32'768, 1), oldGxb = Pattern(5, 2);
  const Bytes newBios = Pattern(32'768, 3);
  int sawOld = 0, sawNew = 0;
  // Kills spread over the whole run of the command, from before it starts to well after it
  // would end: how long that is on this machine, now, is measured first.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Cli({"split", "fw.bin", "--bios", "b.bin", "--gxb", "g.gxb", "--force"}).exit, 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  constexpr int kRounds = 80;
  for (int round = 0; round < kRounds; ++round) {
    const auto delay = whole * 2 * round / (kRounds - 1);
    SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " us");
    Write("b.bin", oldBios);
    Write("g.gxb", oldGxb);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(120);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execl(FLASHWRIGHT_CLI, FLASHWRIGHT_CLI, "split", "fw.bin", "--bios", "b.bin", "--gxb", "g.gxb", "--force",
              static_cast<char*>(nullptr));
      ::_exit(121);
    }
    ::usleep(static_cast<useconds_t>(delay.count()));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto bios = Read("b.bin"), gxb = Read("g.gxb");
    // Each file in place is old or new, and the two are never one old and one new; a file
    // not in place was moved aside whole, under a temporary name.
    EXPECT_TRUE(!bios || bios == oldBios || bios == newBios);
    EXPECT_TRUE(!gxb || gxb == oldGxb || gxb == gxb_);
    EXPECT_FALSE(bios == newBios && gxb == oldGxb) << "a new bios beside the old gxb";
    EXPECT_FALSE(bios == oldBios && gxb == gxb_) << "the old bios beside a new gxb";
    sawOld += bios == oldBios ? 1 : 0;
    sawNew += gxb == gxb_ ? 1 : 0;
    std::vector<Bytes> waiting;
    for (const std::string& name : Leftovers(dir_.string(), {"fw.bin", "game.gxb", "bios.bin", "b.bin", "g.gxb"})) {
      EXPECT_TRUE(IsTemporaryOf(name, "b.bin") || IsTemporaryOf(name, "g.gxb")) << name;
      waiting.push_back(*Read(name));
      std::filesystem::remove(Path(name));
    }
    const auto waits = [&](const Bytes& old) {
      return std::find(waiting.begin(), waiting.end(), old) != waiting.end();
    };
    if (!bios) {
      EXPECT_TRUE(waits(oldBios)) << "the old bios waits under a temporary name";
    }
    if (!gxb) {
      EXPECT_TRUE(waits(oldGxb)) << "the old gxb waits under a temporary name";
    }
  }
  EXPECT_GT(sawOld, 0) << "some kills came before the files were replaced";
  EXPECT_GT(sawNew, 0) << "some came after";
}

}  // namespace
}  // namespace flashwright::test
