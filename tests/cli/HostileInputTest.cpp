// Files and paths that are not what a firmware tool expects: a folder, a FIFO, endless
// devices, a socket, awkward names, a file that changes under the tool, a huge sparse
// file and a loop of links. Through the command line as a process, and through the core
// where only the core can see it (how much is read, what changes between two reads).
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "CliRunner.h"
#include "info/Inspect.h"
#include "support/DiskProxy.h"

namespace flashwright::test {
namespace {

// Counts the bytes read.
class CountingDisk final : public DiskProxy {
 public:
  // Adds up what the reads delivered, not what they asked for: a result of zero or below leaves
  // the total alone.
  std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) override {
    const auto n = DiskProxy::Read(fd, into, count);
    if (n > 0) read += n;
    return n;
  }
  // Runs over each file and each call made while this disk is in use. Nothing sets it back, so a
  // test that wants a fresh total makes a new disk.
  std::int64_t read = 0;
};

// Rewrites a file the moment it is opened for reading, as another program might between
// the tool's steps.
class ChangingDisk final : public DiskProxy {
 public:
  ChangingDisk(std::string path, Bytes next) : path_(std::move(path)), next_(std::move(next)) {}
  // The rewrite comes before the open is passed on, so the descriptor handed back already sees the
  // new bytes. It happens at each open of that path, and the path is compared as text: another
  // spelling of the same file would leave it unchanged.
  int OpenForReading(const std::string& path) override {
    if (path == path_) WriteFileAt(path_, next_);
    return DiskProxy::OpenForReading(path);
  }

 private:
  std::string path_;
  Bytes next_;
};

// Lays out one of each awkward thing under a fixed name before each test: folder.bin, pipe.bin,
// socket.bin, and the links loop1 and loop2. The tests refer to them by those names, and the
// expected messages contain them.
class HostileInputTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    image_ = Image(Pattern(32'768, 3), Pattern(100, 7));
    std::filesystem::create_directory(Path("folder.bin"));
    ASSERT_EQ(::mkfifo(Path("pipe.bin").c_str(), 0644), 0);
    // Kept open until TearDown. Binding makes the entry in the folder, but nothing listens on it,
    // and a socket's entry cannot be opened as a file.
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the last byte is never copied over, so the name stays
    // terminated. The test folder's path must be short enough for sun_path, or the name bound
    // would not be socket.bin.
    std::strncpy(address.sun_path, Path("socket.bin").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Each link names the other, relative to their own folder. A link may be made before its
    // target exists, so the order of the two does not matter; following either one never reaches a
    // file.
    std::filesystem::create_symlink("loop2", Path("loop1"));
    std::filesystem::create_symlink("loop1", Path("loop2"));
  }
  // Runs even when SetUp stopped at a failed assertion, so the descriptor may still be -1, which
  // means there is nothing to close.
  void TearDown() override {
    if (socket_ >= 0) ::close(socket_);
    CliTest::TearDown();
  }

  // A BIOS of 32,768 bytes from seed 3, then a program of 100 bytes from seed 7. Tests that split
  // it compare the two halves with the same two patterns.
  Bytes image_;
  int socket_ = -1;
};

TEST_F(HostileInputTest, SpecialFilesNeverHangAndFailWithTheirName) {
  const std::string folderFailure = "flashwright-cli: folder.bin: Accès au fichier refusé (code 5): it is a folder\n";
  const std::string socketFailure =
      "flashwright-cli: socket.bin: Erreur E/S 1 (code 1): this kind of file cannot be opened (a socket, or a device "
      "with nothing behind it)\n";
  const auto device = [](const std::string& path) {
    return "flashwright-cli: " + path + ": Erreur E/S 1 (code 1): it is a device, not a file\n";
  };
  // The ordinary file for the other side of the link rows, so that the device is the one input
  // that can be refused.
  Write("own.bin", Pattern(32'768));
  const struct {
    const char* name;
    std::vector<std::string> args;
    int exit;
    std::string out;  // the start of standard output
    std::string err;  // the start of standard error
  } rows[] = {
      {"scan a folder", {"scan", "folder.bin"}, 3, "", folderFailure},
      {"info of a folder", {"info", "folder.bin"}, 3, "", folderFailure},
      {"split a folder", {"split", "folder.bin"}, 3, "", folderFailure},
      {"extract a folder", {"extract", "folder.bin"}, 3, "", folderFailure},
      // A device is no file: one never ends, another holds nothing, and neither is read.
      {"scan /dev/zero", {"scan", "/dev/zero"}, 3, "", device("/dev/zero")},
      {"info of /dev/zero", {"info", "/dev/zero"}, 3, "", device("/dev/zero")},
      {"split /dev/zero", {"split", "/dev/zero", "--bios", "b.bin", "--gxb", "g.gxb"}, 3, "", device("/dev/zero")},
      {"link a gxb of /dev/zero",
       {"link", "/dev/zero", "--bios", "own.bin", "-o", "zz.bin"},
       3,
       "",
       device("/dev/zero")},
      {"link a bios of /dev/zero",
       {"link", "own.bin", "--bios", "/dev/zero", "-o", "zz.bin"},
       3,
       "",
       device("/dev/zero")},
      {"import /dev/zero", {"bios", "import", "european-first", "/dev/zero"}, 3, "", device("/dev/zero")},
      {"extract /dev/urandom", {"extract", "/dev/urandom", "--only", "1000000"}, 3, "", device("/dev/urandom")},
      {"info of /dev/urandom", {"info", "/dev/urandom"}, 3, "", device("/dev/urandom")},
      {"scan a socket", {"scan", "socket.bin"}, 3, "", socketFailure},
      {"info of a socket", {"info", "socket.bin"}, 3, "", socketFailure},
      {"info of a loop of links",
       {"info", "loop1"},
       3,
       "",
       "flashwright-cli: loop1: Erreur E/S 1921 (code 1921): the path has too many levels of symbolic links\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Taken afresh for each row, so that a file left behind is blamed on the command that made it.
    const auto before = Snapshot();
    const Ran run = Cli(row.args);
    EXPECT_EQ(run.exit, row.exit) << run.err;
    // Both streams are compared by their start: the real text is cut to the length of the expected
    // one.
    EXPECT_EQ(run.out.substr(0, row.out.size()), row.out);
    EXPECT_EQ(Unwrapped(run.err).substr(0, row.err.size()), row.err);
    // An empty start matches any text, so a row that expects silence needs the whole stream
    // compared.
    if (row.err.empty()) {
      EXPECT_EQ(Unwrapped(run.err), "");
    }
    EXPECT_EQ(Snapshot(), before) << "nothing written";
  }
}

// The command line waits for a FIFO's writer, as cat does, and reads what it writes; the
// writer here comes a moment after the command has started.
TEST_F(HostileInputTest, AFifoIsReadOnceItsWriterComes) {
  // One block of 40 bytes at 100, so extract has exactly one file to write, pipe-1.gxb.
  const Bytes multi = MultiFirmware(3000, {{100, Block(40, 1)}});
  const struct {
    const char* name;
    std::vector<std::string> args;
    Bytes written;
    std::string out;  // the start of standard output
  } rows[] = {
      {"scan", {"scan", "pipe.bin"}, multi, "   #   marker  "},
      {"info of an image", {"info", "pipe.bin"}, image_, "pipe.bin\n  kind              a firmware image\n"},
      {"split", {"split", "pipe.bin"}, image_, "wrote pipe.bios.bin (32,768 bytes)\nwrote pipe.gxb (100 bytes)\n"},
      {"extract", {"extract", "pipe.bin"}, multi, "wrote ./pipe-1.gxb (40 bytes)\n"},
      {"split of a stream of the wrong size",
       {"split", "pipe.bin", "--bios", "b.bin", "--gxb", "g.gxb"},
       Bytes(1000, 1),
       ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The writer has to be a process of its own: opening a FIFO for writing waits for a reader,
    // and the reader is the command that the parent runs meanwhile.
    const pid_t writer = ::fork();
    if (writer == 0) {
      ::usleep(300'000);
      const int fd = ::open(Path("pipe.bin").c_str(), O_WRONLY);
      // A blocking write to a pipe returns once all the bytes are taken. The image is larger than
      // a pipe usually holds, so the writer can finish only while the command keeps reading.
      const bool whole =
          fd >= 0 && ::write(fd, row.written.data(), row.written.size()) == static_cast<ssize_t>(row.written.size());
      ::_exit(whole ? 0 : 1);
    }
    const Ran run = Cli(row.args);
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the command read what the writer wrote";
    EXPECT_EQ(run.out.substr(0, row.out.size()), row.out) << run.err;
    // The row of 1,000 bytes is the one with no expected output; its error is compared in full
    // instead.
    if (row.out.empty()) {
      EXPECT_EQ(Unwrapped(run.err),
                "flashwright-cli: pipe.bin holds 1,000 bytes; a firmware image holds exactly 524,288 bytes.\n")
          << "named as the user named it";
    }
  }
  // Left by the split and extract rows, whose default output names come from the FIFO's own name
  // without its .bin.
  EXPECT_EQ(Read("pipe.gxb"), Pattern(100, 7));
  EXPECT_EQ(Read("pipe-1.gxb"), Block(40, 1));
}

TEST_F(HostileInputTest, TheWindowsOperationsTakeSpecialFilesInStride) {
  // What the window calls: the count never fails, the split refuses or names the failure
  // and what the file is. The window reads no FIFO: only the command line waits for a writer.
  const struct {
    const char* name;
    std::string path;
    std::uint32_t count;
    std::optional<OutcomeKind> split;  // nothing: an IoFailure
    // The same numbers the command line shows: 5 for the folder, 1921 for the loop, 1 for the
    // rest. Three rows share 1, so the cause is what tells a pipe from a device.
    std::int32_t failure;
    Cause cause;
  } rows[] = {
      {"a folder", Path("folder.bin"), 0, std::nullopt, 5, Cause::Folder},
      {"a FIFO nobody writes to", Path("pipe.bin"), 0, std::nullopt, 1, Cause::Pipe},
      {"/dev/zero", "/dev/zero", 0, std::nullopt, 1, Cause::Device},
      {"a socket", Path("socket.bin"), 0, std::nullopt, 1, Cause::Unseen},
      {"a loop of links", Path("loop1"), 0, std::nullopt, 1921, Cause::Unseen},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CountFirmwares(row.path), row.count);
    try {
      const OperationOutcome outcome = SplitFirmware(row.path, Path("b.bin"), Path("g.gxb"));
      // Reached only when the split raised nothing, which is right just for a row that names an
      // outcome. The handler below checks the opposite.
      ASSERT_TRUE(row.split.has_value()) << "no failure was raised";
      ASSERT_TRUE(outcome.has_value());
      EXPECT_EQ(outcome->kind, *row.split);
    } catch (const IoFailure& failure) {
      EXPECT_FALSE(row.split.has_value()) << SummarizeFailure(failure);
      EXPECT_EQ(failure.code(), row.failure);
      EXPECT_EQ(failure.path(), row.path);
      EXPECT_EQ(failure.cause(), row.cause);
      // A count of 0 does not say why, so the reason is asked for separately and must agree with
      // the one the split raised.
      const std::optional<IoFailure> unreadable = ReadFailure(row.path);
      ASSERT_TRUE(unreadable.has_value()) << "the count's sign says why";
      EXPECT_EQ(unreadable->cause(), row.cause);
    }
  }
}

TEST_F(HostileInputTest, AwkwardNamesAreFilesLikeAnyOther) {
  const struct {
    const char* name;
    std::string file;
    std::vector<std::string> args;  // split of the file, which stands last
  } rows[] = {
      {"a newline", "new\nline.bin", {"split"}},
      {"spaces", "with  spaces .bin", {"split"}},
      {"a leading dash, after --", "-dash.bin", {"split", "--"}},
      {"not UTF-8", "caf\xe9.bin", {"split"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Write(row.file, image_);
    // Drops the four characters of ".bin": "-dash.bin" gives "-dash", and the outputs are
    // "-dash.bios.bin" and "-dash.gxb".
    const std::string stem = row.file.substr(0, row.file.size() - 4);
    auto args = row.args;
    args.push_back(row.file);
    // Goes in straight after the command's name, so {"split", "--", "-dash.bin"} becomes split
    // --json -- -dash.bin. Placed after the "--" it would be taken for a file name.
    args.insert(args.begin() + 1, "--json");  // options before a "--"
    const Ran run = Cli(args);
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(Read(stem + ".bios.bin"), Pattern(32'768, 3));
    EXPECT_EQ(Read(stem + ".gxb"), Pattern(100, 7));
    // The byte 0xE9 on its own is not valid UTF-8, and a parser refuses it inside a string, so a
    // name copied raw into the output would fail here.
    EXPECT_TRUE(json::accept(run.out)) << run.out;
    std::filesystem::remove(Path(stem + ".bios.bin"));
    std::filesystem::remove(Path(stem + ".gxb"));
  }
  Write("-dash.bin", image_);
  EXPECT_EQ(Cli({"split", "-dash.bin"}).exit, 2) << "without --, a leading dash is an option";
}

TEST_F(HostileInputTest, ALoopOfLinksAsADestinationFailsAndStaysALoop) {
  Write("fw.bin", image_);
  // With --force an existing destination is no reason to refuse, so the failure has to come from
  // following the link itself.
  const Ran run = Cli({"split", "fw.bin", "--gxb", "loop1", "--force"});
  EXPECT_EQ(run.exit, 3);
  EXPECT_EQ(Unwrapped(run.err),
            "flashwright-cli: loop1: Erreur E/S 1921 (code 1921): the path has too many levels of symbolic links\n");
  // Looks at the link without following it. A write that replaced the link with a plain file would
  // show here, and a changed target in the next check.
  EXPECT_TRUE(std::filesystem::is_symlink(Path("loop1")));
  EXPECT_EQ(std::filesystem::read_symlink(Path("loop1")), "loop2");
  EXPECT_FALSE(std::filesystem::exists(Path("fw.bios.bin"))) << "all or nothing";
}

TEST_F(HostileInputTest, OnlyTheFirst524288BytesOfAHugeOrEndlessFileAreRead) {
  // 1 GiB, sparse: a block at 100 inside the window, a marker past it.
  const std::string sparse = Path("sparse.bin");
  {
    const Bytes block = Block(64, 5);
    const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // Sets the length to 1,073,741,824 bytes without writing them; the gap reads as zeros.
    ASSERT_EQ(::ftruncate(fd, std::int64_t{1} << 30), 0);
    ASSERT_EQ(::pwrite(fd, block.data(), block.size(), 100), static_cast<ssize_t>(block.size()));
    // The same block again, 75,712 bytes past the end of the 524,288 that are read. Its content is
    // as good as the first one's, so only its position can keep it from being found.
    ASSERT_EQ(::pwrite(fd, block.data(), block.size(), 600'000), static_cast<ssize_t>(block.size()));
    ::close(fd);
  }
  for (const std::string& path : {sparse, std::string("/dev/urandom"), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    // Declared before the guard that refers to it, so it is destroyed after it. A new one for each
    // path starts the count at 0.
    CountingDisk disk;
    ScopedDisk scoped(disk);
    const auto blocks = ScanFirmwares(path);
    const int inspected = FailureCode([&] { (void)InspectFile(path); });
    EXPECT_EQ(inspected, path == sparse ? 0 : 1) << "a device is refused, not read";
    // Names no destination for any block: the call is here for what it reads.
    ExtractFirmwares(path, [](const BlockAsk&) { return std::nullopt; });
    // One counter covers the scan, the inspection and the extraction, so the limit for the three
    // together is 1,572,864 bytes.
    EXPECT_LE(disk.read, 3 * 524'288) << "three reads of the window at most";
    if (path == sparse) {
      ASSERT_EQ(blocks.size(), 1u) << "the marker past the window is not seen";
      EXPECT_EQ(blocks[0].start, 100);
    }
  }
  const Ran run = Cli({"extract", "sparse.bin"});
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(Read("sparse-1.gxb"), Block(64, 5));
  EXPECT_FALSE(std::filesystem::exists(Path("sparse-2.gxb")));
}

TEST_F(HostileInputTest, AFileThatChangesBetweenScanAndExtractionIsTakenAsItIsWhenRead) {
  // The blocks lie at 100 to 139, 500 to 549 and 900 to 959. Cut to 600 bytes, the file keeps the
  // first two whole and loses the third; grown, it gains a fourth at 3000; emptied, it has none.
  const Bytes before = MultiFirmware(2000, {{100, Block(40, 1)}, {500, Block(50, 2)}, {900, Block(60, 3)}});
  const struct {
    const char* name;
    Bytes after;
  } rows[] = {
      {"shrinks", Bytes(before.begin(), before.begin() + 600)},
      {"grows",
       MultiFirmware(4000, {{100, Block(40, 1)}, {500, Block(50, 2)}, {900, Block(60, 3)}, {3000, Block(70, 4)}})},
      {"is emptied", Bytes{}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Written again for each row, since the row before left the file changed.
    const std::string path = Write("multi.bin", before);
    // Counted before the changing disk is in place, so it sees the old content whatever the row
    // does next.
    EXPECT_EQ(CountFirmwares(path), 3u);
    ChangingDisk disk(path, row.after);
    ScopedDisk scoped(disk);
    // Called only after the extraction, when the file already holds the row's new content. It
    // scans through the system's disk, so the expected blocks do not depend on the disk under
    // test.
    const auto expected = [&] {
      ScopedDisk system(SystemDisk());
      return ScanFirmwares(path);
    };
    std::vector<FirmwareBlock> asked;
    int written = 0;
    // Notes each block before naming its file and numbers the files from 1 in the same order, so
    // out1.gxb belongs to asked[0].
    ExtractFirmwares(path, [&](const BlockAsk& ask) -> std::optional<std::string> {
      asked.push_back(ask.block);
      return Path("out" + std::to_string(++written) + ".gxb");
    });
    EXPECT_EQ(asked, expected()) << "the blocks of the file as it was read";
    // The bytes are cut from the new content, not the old. In the row that shrinks, the second
    // block gives bytes 500 to 549 for out2.gxb; in the emptied one there is nothing to compare.
    for (std::size_t i = 0; i < asked.size(); ++i) {
      const auto start = row.after.begin() + asked[i].start;
      EXPECT_EQ(Read("out" + std::to_string(i + 1) + ".gxb"), Bytes(start, start + asked[i].length));
    }
  }
}

}  // namespace
}  // namespace flashwright::test
