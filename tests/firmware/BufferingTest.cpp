// The operations read and write in large steps and put their files in place only once
// they are whole. Under a failure of any one step they must raise the same code as the
// plain one-step-per-byte way, and leave what that way leaves when it succeeds; after a
// refusal or a failure, every destination as it was before, but for the blocks an
// extraction finished before the failing one. This runs both ways under the same fault,
// on a disk in memory: the plain way makes over a million steps a run.
#include <cerrno>

#include "support/FaultDisk.h"
#include "support/MemoryDisk.h"
#include "support/Reference.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// Records how one run of an operation ended, so that a buffered and a plain run can be compared. A
// test hands Compare its input files, a fault and a lambda; Compare runs the lambda once per side
// on a fresh memory disk and fills one Ending for each. The two must be equal, and the plain one
// then decides which files the buffered side should have left: the plain run's own files after a
// success, otherwise the inputs, plus an extraction's finished blocks where those are kept.
struct Ending {
  OperationOutcome outcome;
  // Stays 0 when no IoFailure was raised, which Compare reads as a run that did not fail.
  std::int32_t code = 0;
  int asked = 0;
  std::string failed;  ///< the final name of the failure's path
  // The failed name takes no part in equality; Compare uses it only to choose the expected files.
  friend bool operator==(const Ending& a, const Ending& b) {
    return ShowsBox(a.outcome, b.outcome) && a.code == b.code && a.asked == b.asked;
  }
};

using Files = std::vector<std::pair<std::string, Bytes>>;

/// Which files an extraction keeps when a block fails: those it finished before.
enum class Keeps { Nothing, FinishedBlocks };

// GoogleTest finds this by argument-dependent lookup and prints with it when two endings differ.
void PrintTo(const Ending& ending, std::ostream* out) {
  *out << "code " << ending.code << ", asked " << ending.asked;
  if (ending.outcome) *out << ", box \"" << ending.outcome->text << "\"";
}

class BufferingTest : public ::testing::Test {
 protected:
  /// Runs the buffered and the plain operation in two folders holding the same inputs.
  template <typename Run>
  void Compare(const Files& inputs, const Fault& fault, Run run, Keeps keeps = Keeps::Nothing) {
    // The order fixes the indexes used below: 0 is the buffered side, 1 the plain one. The text
    // "plain" also selects the implementation, through the lambda's first argument.
    const std::vector<std::string> sides = {"buffered", "plain"};
    std::vector<Ending> endings;
    std::vector<std::vector<std::pair<std::string, Bytes>>> contents;
    for (const auto& side : sides) {
      const std::string folder = "/work/" + side;
      MemoryDisk memory;
      memory.AddFolder(folder);
      // Inputs go straight into the memory disk, before the fault disk is laid over it, so the
      // setup cannot set off the fault.
      for (const auto& [name, bytes] : inputs) memory.AddFile(JoinPath(folder, name), bytes);
      // Built anew for each side, so a fault that strikes once does so in both runs instead of
      // being used up by the first.
      FaultDisk disk(fault, memory);
      ScopedDisk scoped(disk);
      Ending ending;
      ScriptedAnswers answers{{folder + "/1.gxb", folder + "/2.gxb", folder + "/3.gxb"}};
      try {
        ending.outcome = run(side == "plain", folder + "/", answers.callback());
      } catch (const IoFailure& failure) {
        ending.code = failure.code();
        // Only the final name is kept, because the two sides work in different folders and the
        // file lists below hold bare names.
        ending.failed = FileNameOf(failure.path());
      }
      // Taken after a failure too, since both sides must have asked for a save path equally often
      // before the failing step.
      ending.asked = answers.asked;
      endings.push_back(ending);
      contents.push_back(memory.FilesIn(folder));
    }
    EXPECT_EQ(endings[0], endings[1]);
    const Ending& plain = endings[1];
    // The plain run alone decides this. Code 0 is not enough: an outcome of any kind but Done is a
    // refusal, after which the inputs must be all that is left. An empty outcome with code 0
    // counts as success.
    const bool succeeded = plain.code == 0 && (!plain.outcome || plain.outcome->kind == OutcomeKind::Done);
    Files expected;
    if (succeeded) {
      expected = contents[1];
    } else if (keeps == Keeps::FinishedBlocks) {
      // The plain way leaves the file it failed on half made, while the buffered way must leave
      // none. If the plain run fails on 2.gxb, then 1.gxb stays in the expected list and 2.gxb is
      // dropped.
      for (const auto& file : contents[1])
        if (file.first != plain.failed) expected.push_back(file);
    } else {
      expected = inputs;
      // The loop below pairs files by position, so the inputs need name order: in.gxb, custom.bin
      // becomes custom.bin, in.gxb.
      std::sort(expected.begin(), expected.end());
    }
    // Stops this comparison before the loop could index past the shorter list; the caller still
    // goes on to its next row.
    ASSERT_EQ(contents[0].size(), expected.size()) << "files left";
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(contents[0][i].first, expected[i].first);
      // Compared as a bool so that a mismatch reports the two sizes rather than the contents of
      // large files.
      EXPECT_TRUE(contents[0][i].second == expected[i].second)
          << expected[i].first << ": " << contents[0][i].second.size() << " bytes buffered, "
          << expected[i].second.size() << " expected";
    }
  }
};

struct FaultRow {
  const char* name;
  // Holds the step, the file's final name, the byte offset and the errno to report. A trailing
  // true keeps the fault going from that point on, and errno 0 on a write stands for a write that
  // takes nothing.
  Fault fault;
};

TEST_F(BufferingTest, SplitLeavesWhatTheByteByByteSplitLeaves) {
  const Bytes image = Image(Pattern(32768, 2), Pattern(MaxPayloadSize - 100, 3));
  // The first row names a file that no run touches, so its fault never strikes and the success
  // path is compared. The offsets sit on the borders of the image: 32767 is the last bios byte,
  // 32769 lies in the header, and 524,287 is the last byte of 512 KiB.
  const FaultRow rows[] = {
      {"no fault", {Step::Open, "other", 0, EIO}},
      {"open image", {Step::Open, "image.bin", 0, EACCES}},
      {"create bios", {Step::Create, "bios.bin", 0, ENOSPC}},
      {"create gxb", {Step::Create, "fw.gxb", 0, EMFILE}},
      {"size", {Step::Size, "image.bin", 0, EIO}},
      {"read first byte", {Step::Read, "image.bin", 0, EIO}},
      {"read in the bios area", {Step::Read, "image.bin", 1234, EIO}},
      {"read last bios byte", {Step::Read, "image.bin", 32767, EIO, true}},
      {"read header", {Step::Read, "image.bin", 32769, EIO}},
      {"read payload", {Step::Read, "image.bin", 100'000, EBUSY, true}},
      {"read last byte", {Step::Read, "image.bin", 524'287, EIO}},
      {"write bios", {Step::Write, "bios.bin", 0, ENOSPC}},
      {"short bios write", {Step::Write, "bios.bin", 20'000, 0}},
      {"write last bios byte", {Step::Write, "bios.bin", 32767, EFBIG, true}},
      {"write gxb", {Step::Write, "fw.gxb", 0, ENOSPC}},
      {"short gxb write", {Step::Write, "fw.gxb", 300'000, 0}},
      {"close gxb", {Step::Close, "fw.gxb", 0, EIO}},
      {"close bios", {Step::Close, "bios.bin", 0, EIO}},
      {"close image", {Step::Close, "image.bin", 0, EIO}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Compare({{"image.bin", image}}, row.fault, [](bool plain, const std::string& in, const ChooseSavePath&) {
      return plain ? reference::SplitFirmware(in + "image.bin", in + "bios.bin", in + "fw.gxb")
                   : SplitFirmware(in + "image.bin", in + "bios.bin", in + "fw.gxb");
    });
  }
}

TEST_F(BufferingTest, LinkLeavesWhatTheByteByByteLinkLeaves) {
  const Bytes gxb = Pattern(200'000, 4);
  // The length bytes start at 32768 and the zero byte is at 32771. They have both passing and
  // lasting faults because a failed write leaves the offset where it was, so what later writes do
  // depends on whether the fault has passed. With 200,000 payload bytes, offset 500,000 falls in
  // the fill.
  const FaultRow rows[] = {
      {"no fault", {Step::Open, "other", 0, EIO}},
      {"open gxb", {Step::Open, "in.gxb", 0, ENOENT}},
      {"create image", {Step::Create, "1.gxb", 0, EROFS}},
      {"open custom bios", {Step::Open, "custom.bin", 0, EACCES}},
      {"size gxb", {Step::Size, "in.gxb", 0, EIO}},
      {"size custom bios", {Step::Size, "custom.bin", 0, EIO}},
      {"read custom bios", {Step::Read, "custom.bin", 0, EIO}},
      {"read custom bios late", {Step::Read, "custom.bin", 32767, EIO, true}},
      {"write bios", {Step::Write, "1.gxb", 100, ENOSPC}},
      {"short write at the header", {Step::Write, "1.gxb", 32768, 0}},
      {"first length byte fails once", {Step::Write, "1.gxb", 32768, EIO}},
      {"second length byte fails once", {Step::Write, "1.gxb", 32769, EIO}},
      {"every length byte fails", {Step::Write, "1.gxb", 32768, ENOSPC, true}},
      {"last length byte fails from then on", {Step::Write, "1.gxb", 32770, ENOSPC, true}},
      {"zero byte", {Step::Write, "1.gxb", 32771, EIO}},
      {"payload write", {Step::Write, "1.gxb", 40'000, ENOSPC, true}},
      {"fill write", {Step::Write, "1.gxb", 500'000, 0}},
      {"last byte", {Step::Write, "1.gxb", 524'287, EIO}},
      {"read gxb", {Step::Read, "in.gxb", 0, EIO}},
      {"read gxb late", {Step::Read, "in.gxb", 150'000, EIO, true}},
      {"close image", {Step::Close, "1.gxb", 0, EIO}},
      {"close gxb", {Step::Close, "in.gxb", 0, EIO}},
      {"close custom bios", {Step::Close, "custom.bin", 0, EIO}},
  };
  for (const bool custom : {false, true}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.name) + (custom ? " (custom bios)" : " (built-in bios)"));
      // Both inputs exist in both modes, so custom.bin must survive even when a built-in bios is
      // linked. In that mode the path is empty, and the rows with faults on custom.bin run as if
      // without a fault.
      Compare({{"in.gxb", gxb}, {"custom.bin", Pattern(32768, 6)}}, row.fault,
              [custom](bool plain, const std::string& in, const ChooseSavePath& ask) {
                const auto bios = custom ? BiosChoice::CustomFile : BiosChoice::EuropeanBlu;
                const auto customPath = custom ? in + "custom.bin" : std::string();
                return plain ? reference::LinkFirmware(bios, customPath, in + "in.gxb", ask)
                             : LinkFirmware(bios, customPath, in + "in.gxb", ask);
              });
    }
  }
}

TEST_F(BufferingTest, ExtractLeavesWhatTheByteByByteExtractLeaves) {
  // The middle block is empty, so a block without payload is compared too. The read faults are
  // placed by these offsets: 350,000 falls between the second and third blocks, and 400,010 is ten
  // bytes into the third.
  const Bytes file =
      MultiFirmware(600'000, {{100, Block(5000, 1)}, {300'000, Block(0, 2)}, {400'000, Block(40'000, 3)}});
  const FaultRow rows[] = {
      {"no fault", {Step::Open, "other", 0, EIO}},
      {"open source", {Step::Open, "multi.bin", 0, EIO}},
      // A failed tolerant read leaves its byte zero and the next one reads the same offset.
      {"one read fails early", {Step::Read, "multi.bin", 50, EIO}},
      {"one read fails in a block", {Step::Read, "multi.bin", 400'010, EIO}},
      {"reads fail from the middle on", {Step::Read, "multi.bin", 350'000, EIO, true}},
      {"create second block", {Step::Create, "2.gxb", 0, ENOSPC}},
      {"write first block", {Step::Write, "1.gxb", 4000, ENOSPC}},
      {"short write", {Step::Write, "3.gxb", 39'999, 0}},
      {"close first block", {Step::Close, "1.gxb", 0, EIO}},
      {"close source", {Step::Close, "multi.bin", 0, EIO}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Compare(
        {{"multi.bin", file}}, row.fault,
        [](bool plain, const std::string& in, const ChooseSavePath& ask) {
          if (plain) {
            reference::ExtractFirmwares(in + "multi.bin", ask);
          } else {
            ExtractFirmwares(in + "multi.bin", ask);
          }
          // Both sides return an empty outcome, so the comparison rests on the code, the number of
          // save paths asked for and the files left.
          return OperationOutcome();
        },
        Keeps::FinishedBlocks);
  }
}

}  // namespace
}  // namespace flashwright::test
