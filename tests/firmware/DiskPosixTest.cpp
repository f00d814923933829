// A signal that interrupts a system call of the POSIX disk: the call is made again, and the
// job goes on as if nothing had happened. Each call of the disk, once interrupted.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "firmware/DiskPosix.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// How many calls of the chosen kind are still to be interrupted, and how many were.
int toInterrupt = 0;
// Set back to zero for each row. A count still at zero after the job means the job never reached
// the replaced call, so the row would have tested nothing.
int interrupted = 0;

// Stands in front of a real call: true tells the wrapper to report failure without making it, with
// errno set to EINTR as an interrupted call leaves it. With toInterrupt at 1, the first call fails
// and the repeat goes through.
bool Interrupt() {
  if (toInterrupt == 0) return false;
  --toInterrupt;
  ++interrupted;
  errno = EINTR;
  return true;
}

class DiskPosixTest : public TempDirTest {};

// Each row pairs one replaced system call with a job that has to use it. The job checks its own
// result, so a call that is not repeated shows up as a wrong outcome, and the counter shows that
// the interruption took place.
TEST_F(DiskPosixTest, EveryCallInterruptedBySignalIsMadeAgain) {
  const auto link = [this](const std::string& destination, Existing existing) {
    return LinkFirmware(
        BiosChoice::Stock157, "", Path("in.gxb"), [=] { return std::optional(destination); }, existing);
  };
  const auto expected =
      Image(Bytes(EmbeddedBiosImage(BiosChoice::Stock157).begin(), EmbeddedBiosImage(BiosChoice::Stock157).end()),
            Pattern(1000));
  // A link over a file that is there: open, stat, read, write, fsync, fchown, fchmod, mkostemp, rename.
  const auto linkOver = [&] {
    // Written anew for each row, so that there is a file to replace, whatever the row before left.
    Write("fw.bin", {1, 2, 3});
    EXPECT_PRED2(ShowsBox, link(Path("fw.bin"), Existing::Replace), Outcome(OutcomeKind::Done));
    EXPECT_EQ(Read("fw.bin"), expected);
  };
  // A refused link removes the temporary file it made: unlink.
  const auto refused = [&] {
    // The bios file of 100 bytes is what gets the job refused.
    EXPECT_EQ(LinkFirmware(BiosChoice::CustomFile, Path("short.bin"), Path("in.gxb"),
                           [&] { return std::optional(Path("fw.bin")); })
                  ->kind,
              OutcomeKind::BadGxbOrBios);
  };
  // A new file where existing files are refused: renameat2.
  const auto linkNew = [&] {
    // The row needs a free name, since Existing::Refuse would turn down a file left from an
    // earlier run of this job.
    std::filesystem::remove(Path("new.bin"));
    EXPECT_PRED2(ShowsBox, link(Path("new.bin"), Existing::Refuse), Outcome(OutcomeKind::Done));
    EXPECT_EQ(Read("new.bin"), expected);
  };
  // A private folder with folders made in it, and removed: mkdtemp, mkdir, rmdir.
  const auto folders = [&] {
    std::string made;
    {
      // The end of this block destroys the folder object, which must remove the folder together
      // with a and a/b. The path is copied out first because it is checked afterwards.
      const PrivateFolder folder("test");
      made = folder.path();
      EXPECT_TRUE(MakeFolders(JoinPath(made, "a/b")));
    }
    EXPECT_FALSE(std::filesystem::exists(made));
  };
  PosixCalls calls = RealPosixCalls();
  const struct {
    const char* name;
    std::function<void(PosixCalls&)> interrupt;
    std::function<void()> job;
  } rows[] = {
      {"open",
       [](PosixCalls& c) {
         c.open = [](const char* p, int f, mode_t m) { return Interrupt() ? -1 : ::open(p, f, m); };
       },
       linkOver},
      {"read",
       [](PosixCalls& c) {
         c.read = [](int fd, void* b, size_t n) -> ssize_t { return Interrupt() ? -1 : ::read(fd, b, n); };
       },
       linkOver},
      {"write",
       [](PosixCalls& c) {
         c.write = [](int fd, const void* b, size_t n) -> ssize_t { return Interrupt() ? -1 : ::write(fd, b, n); };
       },
       linkOver},
      {"stat",
       [](PosixCalls& c) { c.stat = [](const char* p, struct stat* s) { return Interrupt() ? -1 : ::stat(p, s); }; },
       linkOver},
      {"lstat",
       [](PosixCalls& c) { c.lstat = [](const char* p, struct stat* s) { return Interrupt() ? -1 : ::lstat(p, s); }; },
       linkOver},
      {"CreateUnique (mkostemp)",
       [](PosixCalls& c) { c.mkostemp = [](char* p, int f) { return Interrupt() ? -1 : ::mkostemp(p, f); }; },
       linkOver},
      {"OpenInPlace (open)",
       [](PosixCalls& c) {
         c.open = [](const char* p, int f, mode_t m) {
           // The flags are tested before Interrupt() is called, so opens for reading and opens
           // that create a file do not use up the one interruption. It is kept for the first open
           // that writes to an existing file.
           return (f & O_WRONLY) != 0 && (f & O_CREAT) == 0 && Interrupt() ? -1 : ::open(p, f, m);
         };
       },
       linkOver},
      {"Sync (fsync)", [](PosixCalls& c) { c.fsync = [](int fd) { return Interrupt() ? -1 : ::fsync(fd); }; },
       linkOver},
      {"SetOwner (fchown)",
       [](PosixCalls& c) { c.fchown = [](int fd, uid_t u, gid_t g) { return Interrupt() ? -1 : ::fchown(fd, u, g); }; },
       linkOver},
      {"SetMode (fchmod)",
       [](PosixCalls& c) { c.fchmod = [](int fd, mode_t m) { return Interrupt() ? -1 : ::fchmod(fd, m); }; }, linkOver},
      {"Rename (rename)",
       [](PosixCalls& c) { c.rename = [](const char* a, const char* b) { return Interrupt() ? -1 : ::rename(a, b); }; },
       linkOver},
      {"RenameNoReplace (renameat2)",
       [](PosixCalls& c) {
         c.renameat2 = [](int fa, const char* a, int fb, const char* b, unsigned f) {
           return Interrupt() ? -1 : ::renameat2(fa, a, fb, b, f);
         };
       },
       linkNew},
      {"Remove (unlink)",
       [](PosixCalls& c) { c.unlink = [](const char* p) { return Interrupt() ? -1 : ::unlink(p); }; }, refused},
      {"CreateUniqueFolder (mkdtemp)",
       [](PosixCalls& c) { c.mkdtemp = [](char* p) { return Interrupt() ? nullptr : ::mkdtemp(p); }; }, folders},
      {"MakeFolder (mkdir)",
       [](PosixCalls& c) { c.mkdir = [](const char* p, mode_t m) { return Interrupt() ? -1 : ::mkdir(p, m); }; },
       folders},
      {"RemoveFolder (rmdir)",
       [](PosixCalls& c) { c.rmdir = [](const char* p) { return Interrupt() ? -1 : ::rmdir(p); }; }, folders},
  };
  Write("in.gxb", Pattern(1000));
  Write("short.bin", Pattern(100));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh copy for each row, so just one call is replaced at a time and the others stay real.
    PosixCalls changed = calls;
    row.interrupt(changed);
    // Declared before the ScopedDisk that refers to it, so it is destroyed after it and outlives
    // its use.
    const std::unique_ptr<DiskInterface> disk = MakePosixDisk(changed);
    ScopedDisk scoped(*disk);
    // Set only once the disk is in place, so the interruption falls within the job.
    toInterrupt = 1;
    interrupted = 0;
    row.job();
    EXPECT_EQ(interrupted, 1) << "the call was made, and interrupted once";
    // Looks at the names directly in the test folder, where the destinations lie; a repeated call
    // must not leave a staged file behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      EXPECT_EQ(entry.path().filename().string().find(".flashwright-"), std::string::npos)
          << "no temporary file is left";
  }
}

}  // namespace
}  // namespace flashwright::test
