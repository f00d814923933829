// Building an image from a bios and a gxb file: layout, silent refusals, size refusals,
// failures, and the round trip through the splitter.
#include <filesystem>

#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// Checks LinkFirmware by what it returns and by what it leaves on disk. An image is 524,288 bytes:
// 32,768 of bios, a four-byte payload length, then the gxb and zeros to the end. The tests follow
// a link through its stages: the choices are compared, the destination is asked for, the inputs
// are opened, their sizes are checked, and the image is written. A stop at an earlier stage must
// leave an existing destination untouched. The last test feeds a linked image to the splitter and
// links the parts again.
const OutcomeBox kRefused = Outcome(OutcomeKind::BadGxbOrBios);

class LinkerTest : public TempDirTest {
 protected:
  // Answers the destination question with out.bin, so the tests that use it look for their result
  // there. The script is replaced on each call, because one answer serves one link.
  OperationOutcome Link(BiosChoice bios, const std::string& custom, const std::string& gxb) {
    answers_ = ScriptedAnswers{{Path("out.bin")}};
    return LinkFirmware(bios, custom, gxb, answers_.callback());
  }
  // Kept in the fixture because the callback works on this object, counting what was asked, so it
  // has to live as long as the link that uses the callback.
  ScriptedAnswers answers_;
};

TEST_F(LinkerTest, LaysOutBiosHeaderPayloadAndZeroFill) {
  const struct {
    const char* name;
    std::size_t size;
    // The payload length, low byte first. For 70,000, which is 0x011170, the bytes are 0x70, 0x11,
    // 0x01, 0; the largest payload, 491,516, is 0x077FFC.
    std::array<std::uint8_t, 4> header;
  } rows[] = {
      {"ten bytes", 10, {0x0A, 0, 0, 0}},
      {"empty", 0, {0, 0, 0, 0}},
      {"one byte", 1, {1, 0, 0, 0}},
      {"three bytes of length", 70'000, {0x70, 0x11, 0x01, 0}},
      {"largest", static_cast<std::size_t>(MaxPayloadSize), {0xFC, 0x7F, 0x07, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Bytes gxb = Pattern(row.size, 9);
    EXPECT_PRED2(ShowsBox, Link(BiosChoice::Stock157, "", Write("in.gxb", gxb)), kDone);
    const auto image = Read("out.bin");
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), 524'288u);
    EXPECT_EQ(Bytes(image->begin(), image->begin() + 32768), BuiltIn(BiosChoice::Stock157));
    EXPECT_EQ(Bytes(image->begin() + 32768, image->begin() + 32772), Bytes(row.header.begin(), row.header.end()));
    EXPECT_EQ(Bytes(image->begin() + 32772, image->begin() + 32772 + static_cast<std::ptrdiff_t>(row.size)), gxb);
    // For the largest payload this range is empty, since 32,772 + 491,516 is already 524,288, and
    // the check passes with no fill to look at.
    EXPECT_TRUE(std::all_of(image->begin() + 32772 + static_cast<std::ptrdiff_t>(row.size), image->end(),
                            [](auto b) { return b == 0; }));
  }
}

TEST_F(LinkerTest, EveryBuiltInBiosFillsTheBiosArea) {
  for (const auto choice : kBuiltinBiosChoices) {
    SCOPED_TRACE(BiosKey(choice));
    EXPECT_PRED2(ShowsBox, Link(choice, "", Write("in.gxb", Pattern(5))), kDone);
    // Comparing the whole image also covers the header and the fill, so a bios of the wrong length
    // could not go unnoticed by shifting what follows it.
    EXPECT_EQ(*Read("out.bin"), Image(BuiltIn(choice), Pattern(5)));
  }
}

TEST_F(LinkerTest, DisagreeingInputsAreToldAndACancelledQuestionDoesNothing) {
  const auto gxb = Write("in.gxb", Pattern(5));
  const auto custom = Write("custom.bin", Pattern(32768));
  const struct {
    const char* name;
    BiosChoice bios;
    std::string custom, gxb;
    // Empty for the cancelled question, where LinkFirmware returns no outcome at all, so there is
    // no box to show.
    std::optional<OutcomeKind> kind;
    const char* explained;
    // How often the destination was asked for. It is 0 for inputs that disagree: the user is not
    // made to choose a file for a link that cannot happen.
    int asked;
  } rows[] = {
      {"no gxb path", BiosChoice::Stock157, "", "", OutcomeKind::NoGxb, "Name the gxb file to put in the image.", 0},
      {"no gxb path with a custom bios", BiosChoice::CustomFile, custom, "", OutcomeKind::NoGxb,
       "Name the gxb file to put in the image.", 0},
      {"custom bios chosen but no path", BiosChoice::CustomFile, "", gxb, OutcomeKind::BiosChoiceMismatch,
       "A custom bios is chosen, but no bios file is named.", 0},
      {"built-in chosen but a custom path given", BiosChoice::Monitor04, custom, gxb, OutcomeKind::BiosChoiceMismatch,
       "A bios file is named (custom.bin), but a built-in bios is chosen.", 0},
      {"a blank custom path is a path", BiosChoice::EuropeanBlu, " ", gxb, OutcomeKind::BiosChoiceMismatch,
       "A bios file is named ( ), but a built-in bios is chosen.", 0},
      {"question cancelled", BiosChoice::Stock157, "", gxb, std::nullopt, "", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A scripted answer without a path stands for the user cancelling.
    ScriptedAnswers cancel{{std::nullopt}};
    const OperationOutcome outcome = LinkFirmware(row.bios, row.custom, row.gxb, cancel.callback());
    EXPECT_EQ(cancel.asked, row.asked) << "no question before the inputs agree";
    if (!row.kind) {
      EXPECT_EQ(outcome, std::nullopt);
      continue;
    }
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, *row.kind);
    EXPECT_EQ(outcome->caption, "Warning");
    EXPECT_EQ(ExplainOutcome(*outcome, FileNameOf), row.explained);
  }
  // Just in.gxb and custom.bin remain, so none of the rows, the cancelled one included, made a
  // file.
  EXPECT_EQ(Snapshot().size(), 2u);
}

TEST_F(LinkerTest, WrongSizesAreRefusedAndLeaveTheDestinationAsItWas) {
  const struct {
    const char* name;
    std::size_t gxb;
    // Without a size the row links with a built-in bios; 0 is a real size and writes an empty
    // custom bios.
    std::optional<std::size_t> custom;
    const char* explained;
  } rows[] = {
      {"gxb one byte too large", static_cast<std::size_t>(MaxPayloadSize) + 1, std::nullopt,
       "in.gxb holds 491,517 bytes; a gxb holds at most 491,516 bytes."},
      {"empty custom bios", 10, 0, "custom.bin holds 0 bytes; a bios file holds exactly 32,768 bytes."},
      {"custom bios one short", 10, 32767, "custom.bin holds 32,767 bytes; a bios file holds exactly 32,768 bytes."},
      {"custom bios one long", 10, 32769, "custom.bin holds 32,769 bytes; a bios file holds exactly 32,768 bytes."},
      // The custom bios is not measured once the gxb is too large.
      {"both wrong", static_cast<std::size_t>(MaxPayloadSize) + 1, 1,
       "in.gxb holds 491,517 bytes; a gxb holds at most 491,516 bytes."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove(Path("custom.bin"));
    // An old destination longer than an image, so that cutting it short or overwriting its start
    // would show up in the snapshot.
    Write("out.bin", Pattern(600'000));
    const auto gxb = Write("in.gxb", Pattern(row.gxb));
    const auto custom = row.custom ? Write("custom.bin", Pattern(*row.custom)) : std::string();
    // Taken after the inputs are written and before the link, so any difference afterwards is the
    // link's doing.
    const auto before = Snapshot();
    const OperationOutcome outcome = Link(row.custom ? BiosChoice::CustomFile : BiosChoice::Stock157, custom, gxb);
    EXPECT_PRED2(ShowsBox, outcome, kRefused);
    EXPECT_EQ(ExplainOutcome(*outcome, FileNameOf), row.explained);
    EXPECT_EQ(Snapshot(), before) << "the old image is whole and nothing else is made";
  }
  std::filesystem::remove(Path("out.bin"));
  EXPECT_PRED2(ShowsBox, Link(BiosChoice::Stock157, "", Write("in.gxb", Pattern(491'517))), kRefused);
  EXPECT_FALSE(Exists("out.bin")) << "a destination that was not there is not made";
}

TEST_F(LinkerTest, SizesPastTwoGibibytesAreRefusedLikeAnyOther) {
  // Sparse files: their sizes would pass a 32-bit check after wrapping around.
  const auto huge = [&](const std::string& name, std::uint64_t size) {
    auto path = Path(name);
    // The file has to exist before resize_file can stretch it; the growth then needs no data to be
    // written.
    WriteFileAt(path, {});
    std::filesystem::resize_file(path, size);
    return path;
  };
  // Cut to 32 bits this size is 10, a perfectly good gxb, so a check on a narrowed value would let
  // it through.
  const auto gxb = huge("huge.gxb", (std::uint64_t{1} << 32) + 10);
  EXPECT_PRED2(ShowsBox, Link(BiosChoice::Stock157, "", gxb), kRefused);
  // As a signed 32-bit number 2,147,483,648 turns negative, which would pass a test for being at
  // most the maximum.
  EXPECT_PRED2(ShowsBox, Link(BiosChoice::Stock157, "", huge("two.gxb", std::uint64_t{1} << 31)), kRefused);
  // Here the low 32 bits are exactly 32,768, the one size a custom bios may have.
  const auto custom = huge("huge.bin", (std::uint64_t{1} << 32) + 32768);
  EXPECT_PRED2(ShowsBox, Link(BiosChoice::CustomFile, custom, Write("in.gxb", Pattern(3))), kRefused);
  EXPECT_FALSE(Exists("out.bin"));
}

TEST_F(LinkerTest, CustomBiosOfTheRightSizeIsCopiedWhateverItHolds) {
  // Neither zeros nor an arbitrary pattern looks like a real bios, yet both are accepted: size is
  // the requirement, not content.
  for (const Bytes& bios : {Bytes(32768, 0), Pattern(32768, 77)}) {
    EXPECT_PRED2(ShowsBox, Link(BiosChoice::CustomFile, Write("custom.bin", bios), Write("in.gxb", Pattern(7))), kDone);
    EXPECT_EQ(*Read("out.bin"), Image(bios, Pattern(7)));
  }
}

TEST_F(LinkerTest, InputsAreOpenedBeforeSizesAreChecked) {
  // The custom bios cannot be opened although the gxb is already too large.
  const auto gxb = Write("in.gxb", Pattern(MaxPayloadSize + 1));
  // A missing file is a failure with code 2, not a refusal box. Getting it here shows that the
  // bios was opened before the gxb's size was judged.
  EXPECT_EQ(FailureCode([&] { Link(BiosChoice::CustomFile, Path("none.bin"), gxb); }), 2);
  EXPECT_FALSE(Exists("out.bin"));
}

TEST_F(LinkerTest, FailuresBeforeAndAfterTheDestinationIsCreated) {
  Write("out.bin", {1, 2, 3});
  EXPECT_EQ(FailureCode([&] { Link(BiosChoice::Stock157, "", Path("none.gxb")); }), 2);
  EXPECT_EQ(Read("out.bin"), (Bytes{1, 2, 3})) << "a missing gxb leaves the destination alone";

  const auto gxb = Write("in.gxb", Pattern(10));
  // The device opens normally and fails when written to, which reaches the failure after the
  // destination is open; that must be reported as 112.
  if (!OnWindows()) {  // a device that is always full
    ScriptedAnswers full{{"/dev/full"}};
    EXPECT_EQ(FailureCode([&] { (void)LinkFirmware(BiosChoice::Stock157, "", gxb, full.callback()); }), 112);
  }
  // A missing folder for the destination gives 3, which keeps it apart from the 2 of a missing
  // input file.
  ScriptedAnswers noFolder{{Path("no/out.bin")}};
  EXPECT_EQ(FailureCode([&] { (void)LinkFirmware(BiosChoice::Stock157, "", gxb, noFolder.callback()); }), 3);
  Write("short.bin", Pattern(100));
  ScriptedAnswers again{{Path("out.bin")}};
  // The bios has a wrong size and the gxb does not exist. The missing file wins, since both inputs
  // are opened before either is measured.
  EXPECT_EQ(FailureCode([&] {
              (void)LinkFirmware(BiosChoice::CustomFile, Path("short.bin"), Path("none.gxb"), again.callback());
            }),
            2);
  EXPECT_EQ(Read("out.bin"), (Bytes{1, 2, 3}));
}

TEST_F(LinkerTest, DoneSaysWhatWasWrittenAndWithWhichBios) {
  // The gxb is 1,000 bytes of pattern plus 2 zeros. The linker stores all 1,002 and only mentions
  // the zeros, because a later split cannot tell them from the fill.
  const OperationOutcome builtIn = Link(BiosChoice::Monitor04, "", Write("in.gxb", WithZeros(Pattern(1000), 2)));
  ASSERT_PRED2(ShowsBox, builtIn, kDone);
  EXPECT_EQ(ExplainOutcome(*builtIn, FileNameOf),
            "out.bin: 524,288 bytes\n"
            "bios: Bios v1.5.7 with Tolvane bios monitor 0.4 (monitor04, " +
                BiosSourceText(BiosChoice::Monitor04) +
                ")\n"
                "gxb: in.gxb, 1,002 bytes, ending in 2 zero bytes that a split will leave out");
  // Uses the in.gxb written above and finds the first link's out.bin in place, which is why the
  // expected text now speaks of replacing a file of 524,288 bytes.
  const OperationOutcome custom = Link(BiosChoice::CustomFile, Write("mine.bin", Pattern(32768)), Path("in.gxb"));
  ASSERT_PRED2(ShowsBox, custom, kDone);
  EXPECT_EQ(ExplainOutcome(*custom, FileNameOf),
            "out.bin: 524,288 bytes, replacing a file of 524,288 bytes\nbios: mine.bin\ngxb: in.gxb, 1,002 bytes, "
            "ending in 2 zero bytes that a split will leave out");
}

TEST_F(LinkerTest, LargerOldDestinationEndsAtExactlyOneImage) {
  // The old file is 75,712 bytes longer than an image, so its tail has to go and not just its
  // beginning be overwritten.
  Write("out.bin", Pattern(600'000));
  EXPECT_PRED2(ShowsBox, Link(BiosChoice::EuropeanFirst, "", Write("in.gxb", Pattern(3))), kDone);
  EXPECT_EQ(Read("out.bin")->size(), 524'288u);
}

TEST_F(LinkerTest, SplittingALinkedImageGivesBackItsParts) {
  // Different seeds keep the two parts from being mistaken for each other. The exact round trip
  // also relies on the gxb ending in a non-zero byte, as a split drops trailing zeros.
  const Bytes gxb = Pattern(1000, 4);
  const Bytes bios = Pattern(32768, 8);
  EXPECT_PRED2(ShowsBox, Link(BiosChoice::CustomFile, Write("custom.bin", bios), Write("in.gxb", gxb)), kDone);
  EXPECT_PRED2(ShowsBox, SplitFirmware(Path("out.bin"), Path("bios.bin"), Path("fw.gxb")), kDone);
  EXPECT_EQ(Read("bios.bin"), bios);
  EXPECT_EQ(Read("fw.gxb"), gxb);

  // The bios file so cut is a custom bios that reproduces the image's bios area.
  answers_ = ScriptedAnswers{{Path("again.bin")}};
  EXPECT_PRED2(ShowsBox, LinkFirmware(BiosChoice::CustomFile, Path("bios.bin"), Path("fw.gxb"), answers_.callback()),
               kDone);
  EXPECT_EQ(Read("again.bin"), Read("out.bin"));
}

}  // namespace
}  // namespace flashwright::test
