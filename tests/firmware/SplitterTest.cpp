// Cutting an image into its bios file and its gxb file, and what each refusal and
// failure leaves on disk.
#include <filesystem>

#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

class SplitterTest : public TempDirTest {
 protected:
  OperationOutcome Split(const Bytes& image) {
    Write("image.bin", image);
    return SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("fw.gxb"));
  }
  const Bytes bios_ = Pattern(BiosAreaSize, 3);
};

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
    EXPECT_PRED2(ShowsBox, Split(row.image), kDone);
    EXPECT_EQ(Read("bios.bin"), bios_);
    EXPECT_EQ(Read("fw.gxb"), row.gxb);
    EXPECT_EQ(Read("image.bin"), row.image);
  }
}

TEST_F(SplitterTest, WrongSizeLeavesBothDestinationsAsTheyWere) {
  for (const std::size_t size : {std::size_t{524'287}, std::size_t{524'289}, std::size_t{0}}) {
    SCOPED_TRACE(size);
    std::filesystem::remove(Path("fw.gxb"));
    Write("bios.bin", Pattern(50'000));
    Write("image.bin", Pattern(size));
    const auto before = Snapshot();
    const OperationOutcome outcome = SplitFirmware(Path("image.bin"), Path("bios.bin"), Path("fw.gxb"));
    EXPECT_PRED2(ShowsBox, outcome, Outcome(OutcomeKind::BadSize));
    EXPECT_EQ(ExplainOutcome(*outcome, FileNameOf), "image.bin holds " + ByteCount(static_cast<std::int64_t>(size)) +
                                                        "; a firmware image holds exactly 524,288 bytes.");
    EXPECT_EQ(Snapshot(), before) << "the old bios is whole and no gxb file is made";
  }
}

TEST_F(SplitterTest, DoneSaysWhatWasWrittenAndTheZerosLeftOut) {
  const struct {
    const char* name;
    Bytes gxb;
    const char* explained;
  } rows[] = {
      {"ends in a non-zero byte", Pattern(100'000), "bios.bin: 32,768 bytes\nfw.gxb: 100,000 bytes"},
      {"ends in three zeros", WithZeros(Pattern(100'000), 3),
       "bios.bin: 32,768 bytes\nfw.gxb: 100,000 bytes, 3 trailing zero bytes left out"},
      {"ends in one zero", WithZeros(Pattern(10), 1),
       "bios.bin: 32,768 bytes\nfw.gxb: 10 bytes, 1 trailing zero byte left out"},
      {"the largest header", WithZeros(Pattern(491'506), 10),
       "bios.bin: 32,768 bytes\nfw.gxb: 491,506 bytes, 10 trailing zero bytes left out"},
      {"all zeros", Bytes(20), "bios.bin: 32,768 bytes\nfw.gxb: 0 bytes, 20 trailing zero bytes left out"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(Path("bios.bin"));
    std::filesystem::remove(Path("fw.gxb"));
    const OperationOutcome outcome = Split(Image(bios_, row.gxb));
    ASSERT_PRED2(ShowsBox, outcome, kDone);
    EXPECT_EQ(ExplainOutcome(*outcome, FileNameOf), row.explained);
    EXPECT_NE(ExplainOutcome(*outcome).find(Path("fw.gxb") + ": "), std::string::npos) << "paths as given by default";
  }
  // Files that were there are replaced, and said to be, with the size they had.
  const OperationOutcome again = Split(Image(bios_, Pattern(7)));
  EXPECT_EQ(ExplainOutcome(*again, FileNameOf),
            "bios.bin: 32,768 bytes, replacing a file of 32,768 bytes\nfw.gxb: 7 bytes, replacing a file of 0 bytes");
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
    EXPECT_PRED2(ShowsBox, SplitFirmware(row.firmware, row.bios, row.gxb), Outcome(OutcomeKind::EmptyPath));
    EXPECT_EQ(Read("bios.bin"), (Bytes{1, 2}));
    EXPECT_FALSE(Exists("fw.gxb"));
  }
}

TEST_F(SplitterTest, FailuresLeaveBothDestinationsAsTheyWere) {
  Write("image.bin", Image(bios_, Pattern(10)));
  std::filesystem::create_directory(dir_ / "folder");
  const struct {
    const char* name;
    std::string firmware, bios, gxb;
    std::int32_t code;
    const char* shown;       ///< the error box's text
    bool posixOnly = false;  ///< Windows drops the blanks at the end of a name
  } rows[] = {
      {"missing image", Path("none.bin"), Path("bios.bin"), Path("fw.gxb"), 2, "Fichier introuvable."},
      {"folder as image", Path("folder"), Path("bios.bin"), Path("fw.gxb"), 5, "Accès au fichier refusé."},
      {"bios folder missing", Path("image.bin"), Path("no/bios.bin"), Path("fw.gxb"), 3, "Nom de fichier incorrect."},
      {"gxb folder missing", Path("image.bin"), Path("bios.bin"), Path("no/fw.gxb"), 3, "Nom de fichier incorrect."},
      {"gxb is a folder", Path("image.bin"), Path("bios.bin"), Path("folder"), 5, "Accès au fichier refusé."},
      {"blank-padded image name", Path("image.bin "), Path("bios.bin"), Path("fw.gxb"), 2, "Fichier introuvable.",
       true},
  };
  for (const auto& row : rows) {
    if (row.posixOnly && OnWindows()) continue;
    SCOPED_TRACE(row.name);
    std::filesystem::remove(Path("fw.gxb"));
    Write("bios.bin", {7, 7, 7});
    const auto before = Snapshot();
    int code = 0;
    try {
      (void)SplitFirmware(row.firmware, row.bios, row.gxb);
    } catch (const IoFailure& failure) {
      code = failure.code();
      EXPECT_EQ(ErrorBoxText(failure.message()), row.shown);
    }
    EXPECT_EQ(code, row.code);
    EXPECT_EQ(Snapshot(), before) << "the old bios is whole, no gxb file is made, no temporary file is left";
  }
}

TEST_F(SplitterTest, LargerOldBiosFileEndsAtExactly32768Bytes) {
  Write("bios.bin", Pattern(100'000));
  EXPECT_PRED2(ShowsBox, Split(Image(bios_, Pattern(10))), kDone);
  EXPECT_EQ(Read("bios.bin"), bios_);
}

}  // namespace
}  // namespace flashwright::test
