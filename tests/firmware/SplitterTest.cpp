// Cutting an image into its bios file and its gxb file, and what each refusal and
// failure leaves on disk.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

const OutcomeBox kDone = Outcome(OutcomeKind::Done);

class SplitterTest : public TempDirTest {
 protected:
  OperationOutcome Split(const Bytes& image) {
    Write("image.bin", image);
    return SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("fw.gxb"));
  }
  const Bytes bios_ = Pattern(BiosAreaSize, 3);
};

TEST(Outcomes, EachKindHasItsTextCaptionAndName) {
  const struct {
    OutcomeKind kind;
    const char* text;
    const char* caption;
    const char* name;
  } rows[] = {
      {OutcomeKind::Done, "Done", "!", "done"},
      {OutcomeKind::EmptyPath, "An error occured.", "", "empty-path"},
      {OutcomeKind::BadSize, "Bad sized firmware", "Warning", "bad-size"},
      {OutcomeKind::BadGxbOrBios, "Bad gxb or bios file", "Warning", "bad-gxb-or-bios"},
      {OutcomeKind::DestinationIsInput, "A destination file is also an input file", "Warning", "destination-is-input"},
      {OutcomeKind::SameDestinations, "Both destination files are the same file", "Warning", "same-destinations"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const OutcomeBox box = Outcome(row.kind);
    EXPECT_EQ(box.kind, row.kind);
    EXPECT_EQ(box.text, row.text);
    EXPECT_EQ(box.caption, row.caption);
    EXPECT_EQ(OutcomeKindName(row.kind), row.name);
  }
}

TEST_F(SplitterTest, GivesBackTheBiosAndThePayloadUpToItsLastNonZeroByte) {
  Bytes oddHeader = Image(bios_, WithZeros(Pattern(100), 50));
  oddHeader[32768] = 5;  // the length field is never read
  Bytes tailAfterFill = Image(bios_, Pattern(10));
  tailAfterFill.back() = 0x77;  // bytes after the fill belong to the payload
  Bytes tailExpected = WithZeros(Pattern(10), MaxPayloadSize - 11);
  tailExpected.push_back(0x77);
  const struct {
    const char* name;
    Bytes image;
    Bytes gxb;
  } rows[] = {
      {"1000-byte gxb", Image(bios_, Pattern(1000)), Pattern(1000)},
      {"largest gxb", Image(bios_, Pattern(MaxPayloadSize)), Pattern(MaxPayloadSize)},
      {"gxb ending in zeros comes back without them", Image(bios_, WithZeros(Pattern(20), 3)), Pattern(20)},
      {"all-zero payload", Image(bios_, {}), {}},
      {"header disagrees with contents", oddHeader, Pattern(100)},
      {"non-zero last byte of the file", tailAfterFill, tailExpected},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Split(row.image), kDone);
    EXPECT_EQ(Read("bios.bin"), bios_);
    EXPECT_EQ(Read("fw.gxb"), row.gxb);
    EXPECT_EQ(Read("image.bin"), row.image);
  }
}

TEST_F(SplitterTest, WrongSizeEmptiesBothDestinations) {
  for (const std::size_t size : {std::size_t{524'287}, std::size_t{524'289}, std::size_t{0}}) {
    SCOPED_TRACE(size);
    Write("bios.bin", Pattern(50'000));
    Write("fw.gxb", Pattern(10));
    const Bytes image = Pattern(size);
    EXPECT_EQ(Split(image), Outcome(OutcomeKind::BadSize));
    EXPECT_EQ(Read("bios.bin"), Bytes{});
    EXPECT_EQ(Read("fw.gxb"), Bytes{});
    EXPECT_EQ(Read("image.bin"), image);
  }
}

TEST_F(SplitterTest, AnEmptyPathTouchesNothing) {
  Write("image.bin", Image(bios_, Pattern(10)));
  Write("bios.bin", {1, 2});
  const std::string image = Path("image.bin"), bios = Path("bios.bin"), gxb = Path("fw.gxb");
  const struct {
    const char* name;
    std::string firmware, bios, gxb;
  } rows[] = {
      {"no firmware", "", bios, gxb},
      {"no bios", image, "", gxb},
      {"no gxb", image, bios, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SplitFirmware(row.firmware, row.bios, row.gxb), Outcome(OutcomeKind::EmptyPath));
    EXPECT_EQ(Read("bios.bin"), (Bytes{1, 2}));
    EXPECT_FALSE(Exists("fw.gxb"));
  }
}

TEST_F(SplitterTest, FailuresLeaveWhatTheStepsBeforeThemDid) {
  Write("image.bin", Image(bios_, Pattern(10)));
  std::filesystem::create_directory(dir_ / "folder");
  const struct {
    const char* name;
    std::string firmware, bios, gxb;
    std::int32_t code;
    std::optional<Bytes> biosLeft, gxbLeft;
  } rows[] = {
      {"missing image", Path("none.bin"), Path("bios.bin"), Path("fw.gxb"), 2, std::nullopt, std::nullopt},
      {"folder as image", Path("folder"), Path("bios.bin"), Path("fw.gxb"), 5, std::nullopt, std::nullopt},
      {"bios folder missing", Path("image.bin"), Path("no/bios.bin"), Path("fw.gxb"), 3, std::nullopt, std::nullopt},
      {"gxb folder missing", Path("image.bin"), Path("bios.bin"), Path("no/fw.gxb"), 3, Bytes{}, std::nullopt},
      {"gxb is a folder", Path("image.bin"), Path("bios.bin"), Path("folder"), 5, Bytes{}, std::nullopt},
      {"blank-padded image name", Path("image.bin "), Path("bios.bin"), Path("fw.gxb"), 2, std::nullopt, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(Path("bios.bin"));
    std::filesystem::remove(Path("fw.gxb"));
    int code = 0;
    try {
      (void)SplitFirmware(row.firmware, row.bios, row.gxb);
    } catch (const IoFailure& failure) {
      code = failure.code();
      EXPECT_EQ(ErrorBoxText(failure.message()), ErrorBoxText(IoFailureMessage(row.code)));
    }
    EXPECT_EQ(code, row.code);
    EXPECT_EQ(Read("bios.bin"), row.biosLeft);
    EXPECT_EQ(Read("fw.gxb"), row.gxbLeft);
    EXPECT_EQ(Read("image.bin"), Image(bios_, Pattern(10)));
  }
}

TEST_F(SplitterTest, MissingImageShowsFichierIntrouvable) {
  try {
    (void)SplitFirmware(Path("none.bin"), Path("bios.bin"), Path("fw.gxb"));
    FAIL() << "no failure";
  } catch (const IoFailure& failure) {
    EXPECT_EQ(ErrorBoxText(failure.message()), "Fichier introuvable.");
  }
}

TEST_F(SplitterTest, FullDiskForTheGxbLeavesACompleteBios) {
  Write("image.bin", Image(bios_, Pattern(10)));
  EXPECT_EQ(FailureCode([&] { (void)SplitFirmware(Path("image.bin"), Path("bios.bin"), "/dev/full"); }), 112);
  EXPECT_EQ(Read("bios.bin"), bios_);
}

TEST_F(SplitterTest, LargerOldBiosFileEndsAtExactly32768Bytes) {
  Write("bios.bin", Pattern(100'000));
  EXPECT_EQ(Split(Image(bios_, Pattern(10))), kDone);
  EXPECT_EQ(Read("bios.bin"), bios_);
}

TEST_F(SplitterTest, ReadOnlyImageSplitsForAnUnprivilegedUser) {
  const auto image = Write("image.bin", Image(bios_, Pattern(10)));
  ::chmod(image.c_str(), 0444);
  const int status = RunUnprivileged([&] {
    const auto outcome = SplitFirmware(image, Path("bios.bin"), Path("fw.gxb"));
    return outcome == kDone ? 0 : 91;
  });
  if (status == kFolderUnreachable) GTEST_SKIP() << "the test folder is out of an unprivileged user's reach";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Read("fw.gxb"), Pattern(10));
}

TEST_F(SplitterTest, UnreadableImageIsRefusedBeforeAnythingIsCreated) {
  const auto image = Write("image.bin", Image(bios_, Pattern(10)));
  ::chmod(image.c_str(), 0200);
  const int status =
      RunUnprivileged([&] { return FailureCode([&] { (void)SplitFirmware(image, Path("bios.bin"), Path("fw.gxb")); }); });
  if (status == kFolderUnreachable) GTEST_SKIP() << "the test folder is out of an unprivileged user's reach";
  EXPECT_EQ(status, 5);
  EXPECT_FALSE(Exists("bios.bin"));
}

TEST_F(SplitterTest, TooManyOpenFilesStopsAtTheStepThatNeedsOneMore) {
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
  EXPECT_EQ(Read("bios.bin"), Bytes{});
  EXPECT_FALSE(Exists("fw.gxb"));
}

}  // namespace
}  // namespace flashwright::test
