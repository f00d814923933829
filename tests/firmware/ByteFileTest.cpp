// The file layer: codes and their messages, the error box rule, errno mapping, and each
// checked and tolerant step against real files.
#include <cerrno>
#include <filesystem>
#include <type_traits>

#include "support/DiskProxy.h"
#include "support/FaultDisk.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// Pins down that an open file has one owner, then checks the layer built on it from the codes
// upwards. The first tests fix the words for each code and the causes FailedStep finds on a path;
// the later ones run ByteFile and whole operations in a temporary folder. Where a step has to
// fail, a FaultDisk is put in place by a ScopedDisk for one scope, and the raised code, path and
// remaining bytes are compared with a table. Checked steps raise an IoFailure, while those whose
// names begin with Try do not.
static_assert(!std::is_copy_constructible_v<ByteFile> && std::is_nothrow_move_constructible_v<ByteFile>);

TEST(IoFailureMessages, EachCodeHasItsFrenchTextAndEnglishExplanation) {
  // Two codes speak of a full disk: 101 comes from a write that took fewer bytes than it was
  // given, 112 from the system reporting ENOSPC. Both must keep their own texts.
  const struct {
    std::int32_t code;
    const char* message;
    const char* explanation;
  } rows[] = {
      {1, "Erreur E/S 1", "this kind of file cannot be opened (a socket, or a device with nothing behind it)"},
      {2, "Fichier introuvable", "the file does not exist"},
      {3, "Nom de fichier incorrect", "a folder on its path does not exist"},
      {4, "Trop de fichiers ouverts", "too many files are open"},
      {5, "Accès au fichier refusé", "access denied, or the path is a folder"},
      {6, "Erreur E/S 6", "the file handle is not valid"},
      {32, "Erreur E/S 32", "the file is in use"},
      {87, "Erreur E/S 87", "the request is not valid for this file"},
      {100, "Lecture au-delà de la fin de fichier", "the file ended before the bytes that were to be read"},
      {101, "Disque plein", "the disk took fewer bytes than were written"},
      {106, "Saisie numérique incorrecte", "a number was not valid"},
      {112, "Erreur E/S 112", "the disk is full"},
      {206, "Erreur E/S 206", "the file name or its path is too long"},
      {223, "Erreur E/S 223", "the file would be larger than the system allows"},
      {1117, "Erreur E/S 1117", "the device reported an input/output error"},
      {1921, "Erreur E/S 1921", "the path has too many levels of symbolic links"},
      {66, "Erreur E/S 66", "the name is a device's (CON, AUX, PRN, COM1, LPT1, ...), and no such device is there"},
      {123, "Erreur E/S 123", "the name holds a character Windows does not allow in names (< > : \" | ? *)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(IoFailureMessage(row.code), row.message);
    EXPECT_EQ(IoFailureExplanation(row.code), row.explanation);
    // Made without a step or a look at the path, so ExplainFailure has no cause to tell and falls
    // back on the explanation of the code.
    const IoFailure failure(row.code, "/some/file");
    EXPECT_EQ(failure.code(), row.code);
    EXPECT_EQ(failure.message(), row.message);
    EXPECT_STREQ(failure.what(), row.message);
    EXPECT_EQ(ExplainFailure(failure), row.explanation);
    EXPECT_EQ(failure.path(), "/some/file");
  }
}

class FailedStepTest : public TempDirTest {};

// A failure is a value made from what it is given; only FailedStep, where a file step has
// failed, looks at the path for a cause the user can act on.
TEST_F(FailedStepTest, OnlyAFailedStepLooksAtThePathForTheCause) {
  // The rows need these two on the real disk: a folder to be mistaken for a file, and a file
  // standing where a folder is needed. The gone.bin and none paths are left missing on purpose.
  std::filesystem::create_directory(dir_ / "folder");
  Write("file.bin", {1});
  const struct {
    const char* name;
    std::int32_t code;
    std::string path;
    IoStep step;
    Cause cause;  ///< what FailedStep sees
    std::string explanation;
  } rows[] = {
      {"a folder created", codes::AccessDenied, Path("folder"), IoStep::Create, Cause::Folder, "it is a folder"},
      {"a folder opened", codes::AccessDenied, Path("folder"), IoStep::Open, Cause::Folder, "it is a folder"},
      {"access denied to nothing there", codes::AccessDenied, Path("gone.bin"), IoStep::Open, Cause::Unseen,
       "access denied, or the path is a folder"},
      {"a file where a folder must be", codes::PathNotFound, Path("file.bin/x.gxb"), IoStep::Create, Cause::FileOnPath,
       Path("file.bin") + " is a file, not a folder"},
      {"a folder missing", codes::PathNotFound, Path("none/x.gxb"), IoStep::Create, Cause::Unseen,
       "a folder on its path does not exist"},
      {"another code", codes::FileNotFound, Path("folder"), IoStep::Open, Cause::Unseen, "the file does not exist"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Counts the calls that reach the disk, with a new count for each row. The check for zero has
    // to come before FailedStep, which may look at the path and raise the count.
    DiskProxy counting;
    const ScopedDisk scoped(counting);
    const IoFailure made(row.code, row.path, row.step);
    EXPECT_EQ(counting.calls(), 0) << "a failure made directly looks at nothing";
    EXPECT_EQ(made.cause(), Cause::Unseen);
    const IoFailure seen = FailedStep(row.code, row.path, row.step);
    EXPECT_EQ(seen.code(), row.code);
    // The failure keeps the full path it was given, even where the explanation names only a part
    // of it.
    EXPECT_EQ(seen.path(), row.path);
    EXPECT_EQ(seen.cause(), row.cause);
    EXPECT_EQ(ExplainFailure(seen), row.explanation);
    if (row.code == codes::FileNotFound) {
      EXPECT_EQ(counting.calls(), 0) << "a missing file has no cause to look for";
    }
  }
}

// A code the program has no words for is told in the system's own words, where it has any.
TEST(IoFailureMessages, ACodeWithoutWordsOfItsOwnIsToldInTheSystemsWords) {
  // Supplies fixed words for code 75, so the test does not hang on the wording of the machine it
  // runs on. The empty text for other codes stands for a system that has no words either.
  struct SystemWords final : DiskProxy {
    std::string CodeText(std::int32_t code) override {
      return code == 75 ? "value too large for defined data type" : "";
    }
  } disk;
  ScopedDisk scoped(disk);
  // The French message stays the generic one with the number; only the explanation takes up the
  // system's words.
  EXPECT_EQ(IoFailureMessage(75), "Erreur E/S 75");
  EXPECT_EQ(IoFailureExplanation(75), "the system says: value too large for defined data type");
  EXPECT_EQ(IoFailureExplanation(-7), "the system reported error -7");
}

TEST(ErrorBoxText, AppendsAFullStopAfterCharactersAboveIt) {
  // The last character is compared with the full stop, 0x2E. A colon (0x3A), a question mark
  // (0x3F) and a digit lie above it and get a stop; "!", ")", a comma, a space and "-" lie below
  // it and do not. The é ends in the UTF-8 byte 0xA9, which is above 0x2E only when taken as
  // unsigned. An empty message has no last character and stays empty.
  const struct {
    const char* message;
    const char* shown;
  } rows[] = {
      {"Fichier introuvable", "Fichier introuvable."},
      {"Erreur E/S 32", "Erreur E/S 32."},
      {"Ends in colon:", "Ends in colon:."},
      {"Why?", "Why?."},
      {"Accès au fichier refusé", "Accès au fichier refusé."},
      {"Already.", "Already."},
      {"Bang!", "Bang!"},
      {"(paren)", "(paren)"},
      {"comma,", "comma,"},
      {"space ", "space "},
      {"dash-", "dash-"},
      {"", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ(ErrorBoxText(row.message), row.shown);
  }
}

class ByteFileTest : public TempDirTest {};

TEST_F(ByteFileTest, FailuresNameTheFileOfTheStepThatFailed) {
  // The inputs are written before any FaultDisk is in place, so they are whole for every row.
  const auto image = Write("image.bin", Image(Pattern(32'768), Pattern(100)));
  const auto gxb = Write("in.gxb", Pattern(100));
  const auto bios = Write("custom.bin", Pattern(32'768));
  const auto multi = Write("multi.bin", MultiFirmware(1000, {{70, Block(16, 1)}}));
  const struct {
    const char* name;
    Fault fault;
    // Only stored here and called further down, once the row's FaultDisk is in place. The captures
    // are references to this test's local paths, which outlive the table.
    std::function<void()> run;
    std::string path;
    std::int32_t code;
    std::string summary;
  } rows[] = {
      {"split: the image cannot be read",
       {Step::Read, "image.bin", 40'000, EIO},
       [&] { (void)SplitFirmware(image, Path("b.bin"), Path("g.gxb")); },
       image,
       1117,
       "Could not read " + image + ": the device reported an input/output error (code 1117)."},
      {"split: the bios cannot be written",
       {Step::Write, "b.bin", 10, ENOSPC},
       [&] { (void)SplitFirmware(image, Path("b.bin"), Path("g.gxb")); },
       Path("b.bin"),
       112,
       "Could not write " + Path("b.bin") + ": the disk is full (code 112)."},
      {"split: the gxb cannot be created",
       {Step::Create, "g.gxb", 0, ENOENT},
       [&] { (void)SplitFirmware(image, Path("b.bin"), Path("g.gxb")); },
       Path("g.gxb"),
       2,
       "Could not create " + Path("g.gxb") + ": the file does not exist (code 2)."},
      {"link: the custom bios cannot be read",
       {Step::Read, "custom.bin", 5, EIO},
       [&] { (void)LinkFirmware(BiosChoice::CustomFile, bios, gxb, [&] { return std::optional(Path("out.bin")); }); },
       bios,
       1117,
       "Could not read " + bios + ": the device reported an input/output error (code 1117)."},
      {"link: the image cannot be closed",
       {Step::Close, "out.bin", 0, EIO},
       [&] { (void)LinkFirmware(BiosChoice::Stock157, "", gxb, [&] { return std::optional(Path("out.bin")); }); },
       Path("out.bin"),
       1117,
       "Could not close " + Path("out.bin") + ": the device reported an input/output error (code 1117)."},
      {"extract: a block cannot be created",
       {Step::Create, "block.gxb", 0, EACCES},
       [&] { ExtractFirmwares(multi, [&] { return std::optional(Path("block.gxb")); }); },
       Path("block.gxb"),
       5,
       "Could not create " + Path("block.gxb") + ": access denied, or the path is a folder (code 5)."},
      {"split: the image cannot be opened",
       {Step::Open, "image.bin", 0, ENOENT},
       [&] { (void)SplitFirmware(image, Path("b.bin"), Path("g.gxb")); },
       image,
       2,
       "Could not open " + image + ": the file does not exist (code 2)."},
  };
  // Each summary is put together from the step's verb, the failing path, the explanation and the
  // code, so a wrong step or a wrong file shows up in the text as well as in the path.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FaultDisk disk(row.fault);
    ScopedDisk scoped(disk);
    try {
      row.run();
      // Reached only when the operation finished without raising, which would otherwise pass
      // unnoticed because the checks sit in the handler.
      ADD_FAILURE() << "no failure was raised";
    } catch (const IoFailure& failure) {
      EXPECT_EQ(failure.path(), row.path);
      EXPECT_EQ(failure.code(), row.code);
      EXPECT_EQ(SummarizeFailure(failure), row.summary);
    }
  }
}

TEST_F(ByteFileTest, PathsPastWindowsLimitsAreHandedToTheSystem) {
  // Grows the path in parts of 60 characters, so the whole is long while each name stays well
  // within what file systems allow for one name.
  std::filesystem::path deep = dir_;
  while (deep.string().size() < 300) deep /= std::string(60, 'd');
  std::filesystem::create_directories(deep);
  const std::string path = (deep / "file.bin").string();
  // Windows traditionally allows 259 characters before the closing null. The assertion makes sure
  // that the path is past that, or the test would show nothing.
  ASSERT_GT(path.size(), 259u);
  ByteFile out = ByteFile::CreateForWriting(path);
  out.WriteByte(7);
  out.Close();
  EXPECT_EQ(ReadFileAt(path), Bytes{7});
}

TEST_F(ByteFileTest, CreatingTruncatesAtOnce) {
  const auto path = Write("old.bin", Pattern(1000));
  ByteFile file = ByteFile::CreateForWriting(path);
  // Looked up by path while the file is still open and nothing has been written, so the truncation
  // must come from the creation itself and not from a write or the close.
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  EXPECT_EQ(file.Size(), 0);
}

TEST_F(ByteFileTest, TolerantReadsPastTheEndKeepTheByteAndLeaveNoTrace) {
  const auto path = Write("three.bin", {1, 2, 3});
  auto file = ByteFile::TryOpenForReading(path);
  ASSERT_TRUE(file);
  // One byte longer than the file, so the fourth read is the one that meets the end; its result is
  // ignored and its byte must stay 0.
  Bytes got(4, 0);
  for (auto& byte : got) file->TryReadByte(byte);
  EXPECT_EQ(got, (Bytes{1, 2, 3, 0}));
  // A value other than 0 tells a byte left alone from one that was cleared, which the loop above
  // cannot do.
  std::uint8_t kept = 42;
  EXPECT_FALSE(file->TryReadByte(kept));
  EXPECT_EQ(kept, 42);
  file->TryClose();

  // The next checked steps, here and on another file, succeed.
  ByteFile other = ByteFile::OpenForReading(path);
  std::uint8_t byte = 0;
  other.ReadByte(byte);
  EXPECT_EQ(byte, 1);
  other.Close();
}

TEST_F(ByteFileTest, SizeDoesNotMoveTheOffset) {
  EXPECT_EQ(ByteFile::OpenForReading(Write("empty", {})).Size(), 0);
  ByteFile image = ByteFile::OpenForReading(Write("image", Pattern(FirmwareImageSize)));
  std::uint8_t first = 0, second = 0;
  // Reading on both sides of Size shows that the offset holds: a Size that stayed at the end would
  // make the second read fail, and one that went back to the start would read byte 0 again.
  image.ReadByte(first);
  EXPECT_EQ(image.Size(), FirmwareImageSize);
  image.ReadByte(second);
  EXPECT_EQ(second, Pattern(2)[1]);
}

// WriteBytes goes on after a failed byte and raises only at the end. In the second row A lands at
// 0, B is refused at 1 with nothing written, and C then lands at that same offset 1, leaving A, C
// and code 101. In the third row all three attempts fail at offset 0 and the file stays empty.
TEST_F(ByteFileTest, WriteBytesAttemptsEveryByteAndRaisesTheLastFailure) {
  const struct {
    const char* name;
    Fault fault;
    Bytes left;
    std::int32_t code;
  } rows[] = {
      // The failed first write leaves the offset, so the next two land at 0 and 1.
      {"first write fails once", {Step::Write, "out", 0, EIO}, {0xB, 0xC}, 1117},
      {"second write reports nothing written", {Step::Write, "out", 1, 0}, {0xA, 0xC}, 101},
      {"every write fails", {Step::Write, "out", 0, ENOSPC, true}, {}, 112},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FaultDisk disk(row.fault);
    ScopedDisk scoped(disk);
    ByteFile out = ByteFile::CreateForWriting(Path("out"));
    const Bytes bytes = {0xA, 0xB, 0xC};
    EXPECT_EQ(FailureCode([&] { out.WriteBytes(bytes); }), row.code);
    // The tolerant close ends the file before it is read back, without adding a failure of its own
    // to the one already checked.
    out.TryClose();
    EXPECT_EQ(Read("out"), row.left);
  }
}

TEST_F(ByteFileTest, FailedCloseRaisesAndStillCloses) {
  FaultDisk disk({Step::Close, "f", 0, EIO});
  ScopedDisk scoped(disk);
  ByteFile file = ByteFile::CreateForWriting(Path("f"));
  file.WriteByte(1);
  EXPECT_EQ(FailureCode([&] { file.Close(); }), 1117);
  // FailureCode gives 0 when nothing is raised. The first Close gave up the handle although it
  // failed, so a second call has nothing left to close; closing the same descriptor again could
  // hit another file that had since been given its number.
  EXPECT_EQ(FailureCode([&] { file.Close(); }), 0);
  // The byte written before the failed close must still be in the file.
  EXPECT_EQ(Read("f"), Bytes{1});
}

}  // namespace
}  // namespace flashwright::test
