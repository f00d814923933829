// Telling what a file is: the verdict on an image is checked against a real split and
// link, and the official dumps are found by their SHA-1.
#include <cstring>

#include "info/Inspect.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// Checks what InspectFile reports about a file by building each case byte by byte with the support
// helpers, writing it to the fixture's folder and reading the report back. For images, the relink
// verdict is not trusted on its own: the same file goes through SplitFirmware and LinkFirmware,
// and the result is compared with the original bytes. Further tests cover recognition by built-in
// bios and by SHA-1, fitness for a device, the wording of the reasons, the hash functions against
// known vectors, and inputs that are not images. Several expectations lean on the published
// firmware table, including the order of its entries.
class InspectTest : public TempDirTest {};

TEST_F(InspectTest, AnImageRelinksExactlyWhenSplitAndLinkGiveItBack) {
  Bytes headerSays5 = Image(Pattern(32'768), Pattern(100));
  // The payload length is stored low byte first at offset 32,768, right after the bios, so this
  // turns 100 into 5. The payload keeps its 100 bytes, and since 95 of them now lie past the
  // header's length, the fill no longer counts as zero.
  headerSays5[32'768] = 5, headerSays5[32'769] = 0;
  Bytes fourthHeaderByte = Image(Pattern(32'768), Pattern(100));
  // The top byte of the four-byte length: the header now reads 100 + 16,777,216, while a link
  // could never write more than 491,516 here.
  fourthHeaderByte[32'771] = 1;
  Bytes dirtyFill = Image(Pattern(32'768), Pattern(100));
  // The last byte of the image. A payload is measured up to its last non-zero byte, so it now runs
  // from 32,772 to the very end: 491,516 bytes, although the header still says 100.
  dirtyFill[524'287] = 9;
  const struct {
    const char* name;
    Bytes image;
    // The length the header claims and the length found by dropping trailing zeros. They differ
    // even for an image the linker wrote if its gxb ended in zeros, as in the row with 103 and
    // 100.
    std::uint32_t header, payload;
    bool fillIsZero;
  } rows[] = {
      {"as the linker writes it", Image(Pattern(32'768), Pattern(1000)), 1000, 1000, true},
      {"a full payload", Image(Pattern(32'768), Pattern(491'516)), 491'516, 491'516, true},
      {"an empty payload", Image(Pattern(32'768), {}), 0, 0, true},
      {"a gxb that ended in zeros", Image(Pattern(32'768), WithZeros(Pattern(100), 3)), 103, 100, true},
      {"a header that disagrees", headerSays5, 5, 100, false},
      {"a fourth header byte", fourthHeaderByte, 100 | 1u << 24, 100, false},
      {"bytes in the fill", dirtyFill, 100, 491'516, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto path = Write("image.bin", row.image);
    const FileReport report = InspectFile(path);
    EXPECT_EQ(report.kind, FileKind::Image);
    EXPECT_EQ(report.headerLength, row.header);
    EXPECT_EQ(report.payloadLength, row.payload);
    EXPECT_EQ(report.fillIsZero, row.fillIsZero);

    // A split succeeds on the damaged images too, because it takes the payload by its last
    // non-zero byte; the damage shows up when the parts are linked again.
    ASSERT_EQ(SplitFirmware(path, Path("bios.bin"), Path("game.gxb"))->kind, OutcomeKind::Done);
    ASSERT_EQ(LinkFirmware(BiosChoice::CustomFile, Path("bios.bin"), Path("game.gxb"),
                           [&] { return std::optional(Path("again.bin")); })
                  ->kind,
              OutcomeKind::Done);
    // The expected verdict is computed from the real round trip instead of being written in the
    // table, so a change to the splitter or linker that InspectFile does not follow fails here.
    EXPECT_EQ(report.relinksIdentically, Read("again.bin") == row.image);
    EXPECT_EQ(report.sound(), report.relinksIdentically);
  }
}

// Each built-in bios must be recognised both at the start of a full image and as a file of its
// own, where the kind becomes Bios instead of Image.
TEST_F(InspectTest, NamesTheBuiltInBiosOfAnImageOrABiosFile) {
  for (BiosChoice choice : kBuiltinBiosChoices) {
    SCOPED_TRACE(BiosKey(choice));
    EXPECT_EQ(InspectFile(Write("fw.bin", Image(BuiltIn(choice), Pattern(10)))).builtinBios, choice);
    const FileReport bios = InspectFile(Write("bios.bin", BuiltIn(choice)));
    EXPECT_EQ(bios.kind, FileKind::Bios);
    EXPECT_EQ(bios.builtinBios, choice);
  }
  Bytes almost = BuiltIn(BiosChoice::Stock157);
  // One flipped bit in the last of the 32,768 bytes is enough to lose the match, so the comparison
  // has to cover the bios to its end.
  almost[32'767] ^= 1;
  EXPECT_EQ(InspectFile(Write("bios.bin", almost)).builtinBios, std::nullopt);
}

TEST_F(InspectTest, KnowsTheOfficialDumpsByTheirSha1) {
  const Bytes image = Image(Pattern(32'768), Pattern(5000));
  const KnownFirmware madeUp[] = {
      {"9.9.9", "Testland", true, "test firmware", "00000000", "0000000000000000000000000000000000000000"},
      {"1.2.3", "Madeup", true, "made-up firmware", "12345678", ""}};
  const std::string sha1 = Sha1Hex(image);
  // The matching entry is placed second, so a lookup that just returned the first row would give
  // the wrong version. The table is passed in, which keeps this check independent of the published
  // one.
  const KnownFirmware withThisImage[] = {madeUp[0], {"1.2.3", "Madeup", true, "made-up firmware", "12345678", sha1}};
  const auto found = FindKnownFirmware(sha1, withThisImage);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->version, "1.2.3");
  EXPECT_EQ(found->region, "Madeup");
  EXPECT_FALSE(FindKnownFirmware(sha1, madeUp).has_value());
  EXPECT_FALSE(InspectFile(Write("fw.bin", image)).known.has_value()) << "an image of ours is no official dump";

  // The published table itself: four official dumps and one community image, each hash
  // well formed and looked up as itself.
  ASSERT_EQ(KnownFirmwares().size(), 5u);
  // Forty hex digits are the 20 bytes of a SHA-1 and eight are the 4 bytes of a CRC-32. Looking
  // each entry up by its own hash also catches two versions that were given the same SHA-1.
  for (const KnownFirmware& known : KnownFirmwares()) {
    SCOPED_TRACE(known.version);
    EXPECT_EQ(known.sha1.size(), 40u);
    EXPECT_EQ(known.crc32.size(), 8u);
    EXPECT_EQ(FindKnownFirmware(known.sha1)->version, known.version);
  }
  EXPECT_EQ(FindKnownFirmware("1566bc2a27980602e9eb501cf8b2d62939bfd1e5")->region, "English");
  const auto multi = FindKnownFirmware("5a85278f721beb3b00125db5c912d1dc552c5897");
  ASSERT_TRUE(multi.has_value());
  EXPECT_FALSE(multi->official);
  EXPECT_EQ(multi->crc32, "7ddaaaeb");
  EXPECT_EQ(multi->name, "unofficial community multi firmware, version 2");
}

TEST_F(InspectTest, SaysWhetherAnImageIsFitForADevice) {
  Bytes noticed = Pattern(32'768);
  const std::string notice = "Flashwright stand-in bios: an older one";
  // The notice goes over bytes 64 to 102 of a bios that is otherwise plain pattern. The expected
  // refusal therefore comes from the text found inside it, not from equality with a bios of the
  // current build.
  std::copy(notice.begin(), notice.end(), noticed.begin() + 0x40);
  const struct {
    const char* name;
    Bytes bios;
    // Three answers: true for fit, false for unfit, and empty when the program cannot tell.
    std::optional<bool> fit;
    const char* reason;
  } rows[] = {
      {"a stand-in built into the program", BuiltIn(BiosChoice::EuropeanFirst),
       BuiltinBiosAreStandIns() ? std::optional(false) : std::optional(true), nullptr},
      {"a stand-in of an earlier build", noticed, false,
       "not fit for a device: its bios is a stand-in of Flashwright's, which boots no device and runs only in an "
       "emulator"},
      {"a bios of the user's own", Pattern(32'768, 9), std::nullopt,
       "cannot tell whether it suits a device: its bios is not one the program knows to be real"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const FileReport report = InspectFile(Write("fw.bin", Image(row.bios, Pattern(10))));
    EXPECT_EQ(report.fitForDevice, row.fit);
    if (row.reason != nullptr) {
      EXPECT_EQ(FitnessReason(report), row.reason);
    }
  }

  // A published official image is fit whatever its bios; the community image is not judged by its name.
  // No published image is at hand, so a hash function stands in that gives each one's SHA-1.
  const auto publishedAs = [](std::size_t index) {
    return [index](std::span<const std::uint8_t>) { return std::string(KnownFirmwares()[index].sha1); };
  };
  const std::string image = Write("fw.bin", Image(Pattern(32'768, 9), Pattern(10)));
  FileReport official = ExamineFile(image, publishedAs(2));
  EXPECT_EQ(official.fitForDevice, true);
  EXPECT_EQ(FitnessReason(official), "fit for a device: it is the official firmware 1.5.7 English");
  // With the same file, the verdict falls back to its bios, which is unknown, so the answer is
  // empty again.
  official = ExamineFile(image, publishedAs(4));
  EXPECT_EQ(official.fitForDevice, std::nullopt);
}

TEST_F(InspectTest, SaysWhyAnImageDoesNotRelink) {
  Bytes dirty = Image(Pattern(32'768), Pattern(100));
  // Offset 40,000 is 7,228 bytes past the payload's start at 32,772, so a split would take 7,229
  // bytes, the figure in the expected text.
  dirty[40'000] = 7;
  Bytes tooLong = Image(Pattern(32'768), Pattern(100));
  // The third header byte counts units of 65,536: 8 of them make 524,288, and the 100 in the low
  // byte brings the length to 524,388, beyond the 491,516 that fit.
  tooLong[32'770] = 0x08;  // 524,388 + 100
  const struct {
    const char* name;
    Bytes image;
    const char* why;
  } rows[] = {
      {"relinks", Image(Pattern(32'768), Pattern(100)), ""},
      {"a gxb that ended in zeros", Image(Pattern(32'768), WithZeros(Pattern(100), 3)),
       "the gxb it holds ends in 3 zero bytes, which a split leaves out, so a link of the split gives a header of "
       "100 instead of 103"},
      {"bytes after the payload", dirty,
       "bytes lie after the 100 bytes its header gives, and a split takes the payload up to its last non-zero byte "
       "(7,229 bytes)"},
      {"a header past the image", tooLong, "its header gives a length of 524,388, more than an image can hold"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(WhyItDoesNotRelink(InspectFile(Write("fw.bin", row.image))), row.why);
  }
}

TEST_F(InspectTest, HashesMatchKnownVectors) {
  const std::string abc = "abc";
  const Bytes bytes(abc.begin(), abc.end());
  EXPECT_EQ(Sha256Hex(bytes), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha1Hex(bytes), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Crc32Hex(bytes), "352441c2");
  // Empty input is a valid case, and its CRC must still be written with all eight digits.
  EXPECT_EQ(Crc32Hex({}), "00000000");
}

TEST_F(InspectTest, OtherFilesAreCountedNotReadWhole) {
  // A device is no file: it may never end, or hold nothing, and is not read at all.
  const std::string device = OnWindows() ? "NUL" : "/dev/zero";
  EXPECT_EQ(FailureCode([&] { (void)InspectFile(device); }), 1);
  // One block is put in, so one marker is expected. The file is neither an image nor a bios, and
  // for such a file sound() is false.
  const FileReport multi = InspectFile(Write("multi.dat", MultiFirmware(3000, {{100, Block(40, 1)}})));
  EXPECT_EQ(multi.kind, FileKind::Other);
  EXPECT_EQ(multi.markers, 1u);
  EXPECT_FALSE(multi.sound());
  EXPECT_EQ(FailureCode([&] { (void)InspectFile(Path("missing.bin")); }), 2);
}

}  // namespace
}  // namespace flashwright::test
