// What a script leans on: one JSON document for every outcome, the common flags before or
// after the command, short usage messages that name what is wrong, "-" for standard input
// and output, devices as destinations, help that fits a terminal, and the warnings and
// verdicts a careful user needs.
#include <sstream>

#include "CliRunner.h"
#include "cli/Command.h"
#include "info/Inspect.h"

namespace flashwright::test {
namespace {

// The commands as a usage error lists them, from the program's own table: "split, link, ...".
std::string Listed() {
  std::string names;
  // The separator goes before each name but the first, so the list has no comma at its end.
  for (const cli::CommandEntry& entry : cli::Commands()) names += (names.empty() ? "" : ", ") + std::string(entry.name);
  return names;
}

// Adds to the common fixture a way to feed bytes to the program, for the tests that give "-" as a
// file.
class ScriptingTest : public CliTest {
 protected:
  /// Runs the program with `input` on its standard input, returning what it wrote.
  Ran WithInput(const std::vector<std::string>& args, const Bytes& input) {
    // CliFed takes the path of a file rather than bytes, so the input is written out first. The
    // name is the same for each call, which works because a call removes its file before it
    // returns.
    const std::string in = folder_ + ".in";
    WriteFileAt(in, input);
    Ran run = CliFed(args, in);
    std::filesystem::remove(FsPath(in));
    return run;
  }
};

TEST_F(ScriptingTest, EveryOutcomeIsOneJsonDocumentUsageErrorsToo) {
  // The row that succeeds needs a real file to scan. The usage errors would come out the same
  // without it.
  Write("fw.bin", Image(Pattern(32'768), Pattern(10)));
  const struct {
    const char* name;
    std::vector<std::string> args;
    int exit;
    const char* outcome;
    std::optional<std::string> message;  // the message, where one is given
  } rows[] = {
      {"an unknown command", {"bogus", "--json"}, 2, "usage", "unknown command 'bogus'; the commands are " + Listed()},
      {"no command", {"--json"}, 2, "usage", "a command is required: " + Listed()},
      {"a missing argument", {"--json", "split"}, 2, "usage", "IMAGE is required"},
      {"an unknown option", {"link", "x.gxb", "--nope", "--json"}, 2, "usage", "unknown option '--nope'"},
      {"a block number of 0",
       {"extract", "fw.bin", "--only", "0", "--json"},
       2,
       "usage",
       "--only takes block numbers from 1, separated by commas"},
      {"a block list with a gap",
       {"extract", "fw.bin", "--only", "1,,2", "--json"},
       2,
       "usage",
       "--only takes block numbers from 1, separated by commas"},
      {"flags before the command", {"--json", "-q", "scan", "fw.bin"}, 0, "done", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Ran run = Cli(row.args);
    EXPECT_EQ(run.exit, row.exit) << run.err;
    json doc;
    // An assertion that stops the test, since the lines below read fields of `doc`. Two documents
    // in a row, or a line for people before the document, make the parse throw.
    ASSERT_NO_THROW(doc = json::parse(run.out)) << run.out;
    EXPECT_EQ(doc["outcome"], row.outcome);
    EXPECT_EQ(doc["exit_code"], row.exit);
    // The row that succeeds gives no message, so neither its document's message nor its standard
    // error is compared.
    if (row.message) {
      EXPECT_EQ(doc["message"], *row.message);
      // The whole of standard error: one line, which a script reads, and no pointer to the help.
      EXPECT_EQ(run.err, "flashwright-cli: " + *row.message + "\n") << "one sentence for people as well";
    }
  }
}

// No file is written in this test, though many rows name one. The errors must therefore be found
// in the arguments alone: a command that went to open its file first would end with the I/O
// failure's 3, not with 2. Unlike the same errors under --json, each message is followed by a
// second line that points to the help.
TEST_F(ScriptingTest, UsageMessagesNameWhatIsWrongAndStayShort) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    // A string of its own rather than a pointer to a literal, because several rows are put
    // together at run time from the command table, the built-in bios keys or a native path.
    std::string err;
  } rows[] = {
      {"an unknown command",
       {"bogus"},
       "flashwright-cli: unknown command 'bogus'; the commands are " + Listed() +
           "\nRun 'flashwright-cli --help' for what each does.\n"},
      {"block 0",
       {"extract", "multi.bin", "--only", "0"},
       "flashwright-cli: --only takes block numbers from 1, separated by commas\n"
       "Run 'flashwright-cli extract --help' for its options.\n"},
      {"a block that is no number",
       {"extract", "multi.bin", "--only", "x"},
       "flashwright-cli: --only takes block numbers from 1, separated by commas\n"
       "Run 'flashwright-cli extract --help' for its options.\n"},
      {"a block number past any count",
       {"extract", "multi.bin", "--only", "99999999999999"},
       "flashwright-cli: --only takes block numbers from 1, separated by commas\n"
       "Run 'flashwright-cli extract --help' for its options.\n"},
      {"a bios word that is neither",
       {"link", "game.gxb", "--bios", "stock158"},
       "flashwright-cli: --bios stock158: neither a built-in bios (" + BuiltinBiosKeys() +
           ") nor a file that exists\nRun 'flashwright-cli link --help' for its options.\n"},
      {"a bios file in a folder that is not there",
       {"link", "game.gxb", "--bios", Native("nodir/x.bin")},
       "flashwright-cli: --bios " + Native("nodir/x.bin") + ": neither a built-in bios (" + BuiltinBiosKeys() +
           ") nor a file that exists\nRun 'flashwright-cli link --help' for its options.\n"},
      {"an unknown slot",
       {"bios", "remove", "mine"},
       "flashwright-cli: 'mine' is not a bios slot; the slots are " + BuiltinBiosKeys() +
           "\nRun 'flashwright-cli bios remove --help' for its options.\n"},
      {"seconds below zero",
       {"emulate", "fw.bin", "--seconds", "-1"},
       "flashwright-cli: --seconds takes a number of seconds above 0, at most 600\n"
       "Run 'flashwright-cli emulate --help' for its options.\n"},
      {"an unknown option",
       {"split", "fw.bin", "--frobnicate"},
       "flashwright-cli: unknown option '--frobnicate'\nRun 'flashwright-cli split --help' for its options.\n"},
      {"an argument too many",
       {"split", "a.bin", "b.bin"},
       "flashwright-cli: the following argument was not expected: b.bin\n"
       "Run 'flashwright-cli split --help' for its options.\n"},
      {"an unknown option and no command",
       {"--frobnicate"},
       "flashwright-cli: unknown option '--frobnicate'; a command is required: " + Listed() +
           "\nRun 'flashwright-cli --help' for what each does.\n"},
      {"an option without its value",
       {"emulate", "fw.bin", "--snapshot"},
       "flashwright-cli: --snapshot needs a value: FILE.png\nRun 'flashwright-cli emulate --help' for its options.\n"},
      {"a number that is none",
       {"emulate", "fw.bin", "--seconds", "abc"},
       "flashwright-cli: --seconds takes a number, not 'abc'\nRun 'flashwright-cli emulate --help' for its options.\n"},
      {"seconds without a snapshot",
       {"emulate", "fw.bin", "--seconds", "3"},
       "flashwright-cli: --seconds goes with --snapshot: without it MAME's window runs until you quit it\n"
       "Run 'flashwright-cli emulate --help' for its options.\n"},
      {"info told to be quiet",
       {"info", "multi.bin", "-q"},
       "flashwright-cli: -q leaves info nothing to print: its facts are its output (--json gives them to a script)\n"
       "Run 'flashwright-cli info --help' for its options.\n"},
      {"a command without one of its own",
       {"bios"},
       "flashwright-cli: bios needs one of its commands: list, import, remove\n"
       "Run 'flashwright-cli bios --help' for its options.\n"},
      // The parser's own words named the wrong thing, or in its own English.
      {"an unknown option where an argument is missing",
       {"link", "--bogus"},
       "flashwright-cli: unknown option '--bogus'\nRun 'flashwright-cli link --help' for its options.\n"},
      {"a command of a command that is not one",
       {"bios", "frobnicate"},
       "flashwright-cli: bios has no command 'frobnicate'; its commands are list, import, remove\n"
       "Run 'flashwright-cli bios --help' for its options.\n"},
      {"a flag given a value",
       {"split", "fw.bin", "--force=oui"},
       "flashwright-cli: --force takes no value; give --force alone, not '--force=oui'\n"
       "Run 'flashwright-cli split --help' for its options.\n"},
      {"arguments too many, in the order given",
       {"link", "a.gxb", "b", "c"},
       "flashwright-cli: the following arguments were not expected: b c\n"
       "Run 'flashwright-cli link --help' for its options.\n"},
      {"an option given twice",
       {"link", "game.gxb", "--bios", "a.bin", "--bios", "b.bin"},
       "flashwright-cli: --bios is given 2 times; give it once\nRun 'flashwright-cli link --help' for its options.\n"},
      {"an argument missing",
       {"split"},
       "flashwright-cli: IMAGE is required\nRun 'flashwright-cli split --help' for its options.\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Ran run = Cli(row.args);
    EXPECT_EQ(run.exit, 2);
    // The whole text is compared, not a part of it, so an additional line or a changed help
    // pointer fails the row.
    EXPECT_EQ(Unwrapped(run.err), row.err);
    // A script that pipes standard output gets nothing at all from a usage error, rather than a
    // half-made result.
    EXPECT_EQ(run.out, "");
  }
}

// What people read on standard output keeps within 80 columns where it goes to no terminal:
// sentences broken between words, hashes on lines of their own. What goes to standard error
// is diagnostics, each one line however long, so that a log or grep has it whole.
TEST_F(ScriptingTest, LinesForPeopleFitEightyColumnsAndEachDiagnosticIsOneLine) {
  // The gxb in this image ends in zeros on purpose: info then has to explain why the round trip
  // fails, which is one of its longest sentences.
  Write("fw.bin", Image(Pattern(32'768), WithZeros(Pattern(1000), 3)));
  Write("bios.bin", Pattern(32'768, 5));
  Write("game.gxb", Pattern(1000));
  // The third block starts at 524,200, and its marker, 30 bytes on, is still within the first
  // 524,288 bytes. Its end is not: even 200 bytes from the start reach 524,400. So scan, info and
  // extract also print what they say of a block that is not offered.
  Write("multi.bin", MultiFirmware(600'000, {{10, Block(40, 1)}, {500, Block(50, 2)}, {524'200, Block(200, 3)}}));
  // The last two runs are usage errors and bring long diagnostics. Exit codes are not checked
  // here, only the shape of the lines.
  const std::vector<std::vector<std::string>> runs = {
      {"scan", "multi.bin"},
      {"info", "fw.bin"},
      {"info", "bios.bin"},
      {"info", "game.gxb"},
      {"info", "multi.bin"},
      {"split", "fw.bin"},
      {"link", "game.gxb", "--bios", "monitor04"},
      {"link", "game.gxb", "--bios", "bios.bin", "-o", "a-rather-long-name-for-an-image-to-write.bin"},
      {"extract", "multi.bin", "-d", "blocks"},
      {"bios", "list"},
      {"link", "game.gxb", "--bios", "stock158"},
      {"emulate", "fw.bin", "--seconds", "3"},
  };
  for (const auto& args : runs) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Ran run = Cli(args);
    // Counts the lines of both streams together, so a command may write to either one but cannot
    // pass by printing nothing.
    int lines = 0;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line); ++lines) {
      // A word longer than a line (a long path) may only stand on a line of its own.
      const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
      // The search starts after the indentation, so only a space between words counts. A line of
      // spaces alone has `start` at its end, finds none and is skipped.
      if (line.find(' ', start) != std::string::npos) {
        // This counts bytes, not columns. For plain ASCII they are the same; an accented letter
        // takes two bytes for one column, so the check is then stricter than the terminal.
        EXPECT_LE(line.size(), 80u) << line;
      }
    }
    std::istringstream err(run.err);
    // No width is checked on this stream. A sentence that had been wrapped would show itself by a
    // second line that starts with neither of the two openings.
    for (std::string line; std::getline(err, line); ++lines)
      EXPECT_TRUE(line.rfind("flashwright-cli: ", 0) == 0 || line.rfind("Run 'flashwright-cli ", 0) == 0)
          << "a diagnostic broken in two: " << line;
    EXPECT_GT(lines, 0);
  }
}

TEST_F(ScriptingTest, EveryHelpPageFitsEightyColumns) {
  // The pages of the bios commands are named by hand. A new command under bios needs a line here,
  // while one in the command table is picked up by the loop below.
  std::vector<std::vector<std::string>> pages = {{"--help"},
                                                 {"--version"},
                                                 {"bios", "list", "--help"},
                                                 {"bios", "import", "--help"},
                                                 {"bios", "remove", "--help"}};
  for (const cli::CommandEntry& entry : cli::Commands()) pages.push_back({entry.name, "--help"});
  for (const auto& page : pages) {
    SCOPED_TRACE(::testing::PrintToString(page));
    const Ran run = Cli(page);
    EXPECT_EQ(run.exit, 0);
    std::istringstream lines(run.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
      ++count;
      EXPECT_LE(line.size(), 80u) << line;
      // These are words an argument parser puts after an option by itself. The search is for the
      // letters anywhere in a line, so a help text with a capitalised word such as "PRINT" would
      // fail on "INT" too.
      for (const char* typeWord : {"TEXT", "REQUIRED", "FLOAT", "INT", ":PATTERN"})
        EXPECT_EQ(line.find(typeWord), std::string::npos) << "a parser's type word: " << line;
      // A line that ends in " x" has a size such as "160 x 144" cut after its sign. The length
      // test comes first because `compare` needs a start within the line, and `size() - 2` would
      // wrap round on a shorter one.
      EXPECT_FALSE(line.size() > 2 && line.compare(line.size() - 2, 2, " x") == 0) << "a size broken: " << line;
    }
    // Keeps the loop from passing on an empty page. It holds for --version as well, which must
    // therefore print at least four lines.
    EXPECT_GT(count, 3);
  }
  // This phrase is looked for in the raw output, so it must stand unbroken on one line of the
  // page. The one for emulate is unwrapped first and may be broken anywhere.
  const Ran scan = Cli({"scan", "--help"});
  EXPECT_NE(scan.out.find("24-bit little-endian number at block offset 20"), std::string::npos) << scan.out;
  const Ran emulate = Cli({"emulate", "--help"});
  EXPECT_NE(Unwrapped(emulate.out).find("seconds to run first (default 2, at most 600)"), std::string::npos)
      << emulate.out;
}

TEST_F(ScriptingTest, AMinusStandsForStandardInputAndOutput) {
  // The same two patterns are written to files further down and linked, so this one image serves
  // both as the input here and as the expected output there.
  const Bytes image = Image(Pattern(32'768, 2), Pattern(1000));
  const Ran info = WithInput({"info", "-", "--json"}, image);
  EXPECT_EQ(info.exit, 0) << info.err;
  const json file = json::parse(info.out)["file"];
  EXPECT_EQ(file["path"], "-");
  EXPECT_EQ(file["kind"], "image");
  EXPECT_EQ(file["sha256"], Sha256Hex(image));

  const Bytes multi = MultiFirmware(3000, {{100, Block(40, 1)}});
  const Ran scan = WithInput({"scan", "-", "--json"}, multi);
  EXPECT_EQ(scan.exit, 0) << scan.err;
  EXPECT_EQ(json::parse(scan.out)["count"], 1);
  // 600,000 bytes are more than the 524,288 the program looks at. The document says null for the
  // size rather than giving the part it read as the whole.
  const Ran endless = WithInput({"info", "-", "--json"}, Bytes(600'000, 1));
  EXPECT_EQ(json::parse(endless.out)["file"]["size"], nullptr) << "more than the window is not measured";
  // A stream that goes on past an image's size is no image, whatever its first 524,288 bytes,
  // as the same bytes in a file are not; one byte more tells.
  for (const std::size_t more : {std::size_t{1}, std::size_t{100'000}}) {
    SCOPED_TRACE(more);
    Bytes longer = image;
    // The first 524,288 bytes stay a valid image, and only the tail is new. The two lengths are
    // 524,289, the smallest that is too long, and 624,288.
    longer.resize(image.size() + more, 7);
    const Ran stream = WithInput({"info", "-", "--json"}, longer);
    EXPECT_EQ(stream.exit, 0) << stream.err;
    const json said = json::parse(stream.out)["file"];
    EXPECT_EQ(said["kind"], "other");
    EXPECT_EQ(said["size"], nullptr);
    // The hash is left out altogether, unlike the size, which is there as null. A script has to
    // test for the key.
    EXPECT_EQ(said.count("sha256"), 0u);
    const Ran text = WithInput({"info", "-"}, longer);
    EXPECT_NE(Unwrapped(text.out).find("not an image, a bios file or a gxb"), std::string::npos) << text.out;
    EXPECT_NE(Unwrapped(text.out).find("more than 524,288 bytes"), std::string::npos) << text.out;
  }

  // The image to standard output, lines for people on standard error.
  Write("game.gxb", Pattern(1000));
  // The bios must have the same length and seed as the one in `image` above, or the comparison of
  // the linked bytes fails.
  Write("mine.bin", Pattern(32'768, 2));
  const Ran link = Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", "-"});
  EXPECT_EQ(link.exit, 0) << link.err;
  // Compares every byte, so a single line for people on standard output would break it. That is
  // why the "wrote" line is expected on standard error.
  EXPECT_EQ(Bytes(link.out.begin(), link.out.end()), image);
  EXPECT_EQ(Unwrapped(link.err), "wrote standard output (524,288 bytes)\n");
  // The image and the JSON document would both claim standard output, so the two together are a
  // usage error.
  EXPECT_EQ(Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", "-", "--json"}).exit, 2);
}

TEST_F(ScriptingTest, ALinkWarnsOfAGxbEndingInZerosAndInfoSaysWhy) {
  // The gxb is 1,003 bytes long: 1,000 of pattern, then 3 zeros. Linking it writes 1,003 in the
  // header; a split gives 1,000 bytes back, and linking those writes 1,000, so the two images
  // differ.
  Write("game.gxb", WithZeros(Pattern(1000), 3));
  Write("mine.bin", Pattern(32'768, 4));
  const Ran link = Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", "fw.bin"});
  // The zeros bring a warning, not a refusal: the image is written and the exit code stays 0.
  EXPECT_EQ(link.exit, 0);
  EXPECT_EQ(Unwrapped(link.err),
            "flashwright-cli: warning: game.gxb ends in 3 bytes of zeros, which a split of the image leaves "
            "out: it gives the gxb back 3 bytes shorter, and info says the image does not give back the "
            "same bytes\n");
  const json file = Json({"info", "fw.bin"}, 0)["file"];
  EXPECT_EQ(file["relinks_identically"], false);
  EXPECT_EQ(file["relink_difference"],
            "the gxb it holds ends in 3 zero bytes, which a split leaves out, so a link of the split gives a header "
            "of 1,000 instead of 1,003");
  const Ran text = Cli({"info", "fw.bin"});
  EXPECT_NE(Unwrapped(text.out).find(" round trip        no: split, then linked again with its own bios, it gives back "
                                     "other bytes: the gxb it holds ends in 3 zero bytes"),
            std::string::npos)
      << text.out;
}

// A script reads every warning in the document as a person reads it on standard error, -q or
// not; every document has the array, empty when there is nothing to say.
TEST_F(ScriptingTest, WarningsAreInTheDocument) {
  Write("game.gxb", WithZeros(Pattern(1000), 3));
  Write("mine.bin", Pattern(32'768, 4));
  const std::string zeros =
      "game.gxb ends in 3 bytes of zeros, which a split of the image leaves out: it gives the gxb back 3 bytes "
      "shorter, and info says the image does not give back the same bytes";
  // The second round writes the same fw.bin again, so the link is given -f; without it, a file
  // that exists is refused.
  for (const bool quiet : {false, true}) {
    SCOPED_TRACE(quiet ? "-q" : "");
    std::vector<std::string> args = {"link", "game.gxb", "--bios", "mine.bin", "-o", "fw.bin", "-f"};
    if (quiet) args.emplace_back("-q");
    const json linked = Json(args, 0);
    // The whole array is compared, so there is exactly one warning, and it comes without the
    // "flashwright-cli: warning: " that stands before it on standard error.
    EXPECT_EQ(linked["warnings"], json::array({zeros}));
  }
  if (BuiltinBiosAreStandIns()) {
    const json standIn = Json({"link", "game.gxb", "-o", "s.bin", "--allow-stand-in"}, 0);
    // The size is asserted before the first element is read, since indexing a constant array past
    // its end is undefined. There are two because the same gxb still ends in zeros.
    ASSERT_EQ(standIn["warnings"].size(), 2u);
    EXPECT_EQ(standIn["warnings"][0],
              "the image holds the stand-in bios stock157, which boots no device and runs only in an emulator");
  }
  // Reads the image the loop left behind. Its gxb ends in zeros, yet info reports that among its
  // facts and not as a warning.
  EXPECT_EQ(Json({"info", "fw.bin"}, 0)["warnings"], json::array());
  EXPECT_EQ(Json({"scan", "nothing.bin"}, 3)["warnings"], json::array()) << "a failure has the array too";
}

// --version under --json is one document like any other; --help stays the text for people,
// which a script reads no field of.
TEST_F(ScriptingTest, TheVersionIsADocumentAndTheHelpIsText) {
  const json version = Json({"--version"}, 0);
  // --version belongs to no command, so the field is null instead of holding a made-up name.
  EXPECT_EQ(version["command"], nullptr);
  EXPECT_EQ(version["outcome"], "done");
  EXPECT_EQ(version["system"], FLASHWRIGHT_SYSTEM);
  // `rfind` with position 0 looks only at the start of the text. The version is taken from the
  // document, so both forms have to agree on it.
  EXPECT_EQ(Cli({"--version"}).out.rfind("flashwright-cli " + version["version"].get<std::string>() + " for ", 0), 0u);
  EXPECT_EQ(version["stand_ins"], BuiltinBiosAreStandIns());
  // Stops the test if the count differs, since the lines below read the first slot.
  ASSERT_EQ(version["slots"].size(), std::size(kBuiltinBiosChoices));
  EXPECT_EQ(version["slots"][0]["name"], "stock157");
  EXPECT_EQ(version["slots"][0]["source"], BuiltinBiosAreStandIns() ? "stand-in" : "built-in");
  EXPECT_EQ(version["slots"][0]["ignored"], json::array());

  const Ran help = Cli({"--json", "--help"});
  EXPECT_EQ(help.exit, 0);
  // --json has no effect on the help, even when it comes first: the text is the same to the byte.
  EXPECT_EQ(help.out, Cli({"--help"}).out);
  EXPECT_FALSE(json::accept(help.out));
}

TEST_F(ScriptingTest, InfoSaysWhetherAnImageIsFitForADevice) {
  Write("game.gxb", Pattern(100));
  Write("mine.bin", Pattern(32'768, 4));
  // Stops the test if the link fails, because what follows reads the image it writes.
  ASSERT_EQ(Cli({"link", "game.gxb", "--bios", "mine.bin", "-o", "own.bin", "-q"}).exit, 0);
  const json own = Json({"info", "own.bin"}, 0)["file"];
  EXPECT_EQ(own["fit_for_device"], nullptr);
  EXPECT_EQ(own["fitness"], "cannot tell whether it suits a device: its bios is not one the program knows to be real");

  // The flag is given whatever the build holds, and the link must end with 0 in both cases. Only
  // the answers below depend on the build.
  const json link = Json({"link", "game.gxb", "--allow-stand-in", "-o", "stand.bin"}, 0);
  EXPECT_EQ(link["bios"]["stand_in"], BuiltinBiosAreStandIns());
  const json stand = Json({"info", "stand.bin"}, 0)["file"];
  // Both branches are wrapped in `json` so that the conditional has one type and can be compared
  // with null as well as with a boolean.
  EXPECT_EQ(stand["fit_for_device"], BuiltinBiosAreStandIns() ? json(false) : json(true));
  EXPECT_EQ(stand["bios"]["stand_in"], BuiltinBiosAreStandIns());
  if (BuiltinBiosAreStandIns()) {
    EXPECT_NE(Unwrapped(Cli({"info", "stand.bin"}).out)
                  .find(" for a device      not fit for a device: its bios is a stand-in of "
                        "Flashwright's, which boots no device and runs only in an "
                        "emulator"),
              std::string::npos);
  }
}

TEST_F(ScriptingTest, ExtractSaysWhyNothingIsOffered) {
  // The only block starts at byte 100, so its offsets 20 to 24 are bytes 120 to 124 of the file.
  Bytes lengthAt24 = MultiFirmware(3000, {{100, Block(0, 1)}});
  lengthAt24[124] = 0x40;  // the length one field too late; the one at offset 20 reads huge
  // Three bytes of 0xFF make the 24-bit length 16,777,215, far past the end of this 3,000-byte
  // file and of the window.
  lengthAt24[120] = 0xFF, lengthAt24[121] = 0xFF, lengthAt24[122] = 0xFF;
  Write("late.bin", lengthAt24);
  const Ran run = Cli({"extract", "late.bin"});
  // Finding nothing to extract is not a failure as long as no block was asked for by number; the
  // reason goes out as a warning.
  EXPECT_EQ(run.exit, 0);
  EXPECT_EQ(run.out, "0 firmwares extracted\n");
  EXPECT_EQ(Unwrapped(run.err),
            "flashwright-cli: warning: late.bin: the file holds 1 firmware marker, but no block lies wholly "
            "inside its first 524,288 bytes: a block starts 30 bytes before its marker, and its length, at "
            "block offset 20, must end it by then.\n");
  const Ran only = Cli({"extract", "late.bin", "--only", "1"});
  // Here block 1 was asked for by name, so the same file is now a refusal with 1. The end it gives
  // is the start plus the length: 100 + 16,777,215 = 16,777,315.
  EXPECT_EQ(only.exit, 1);
  EXPECT_EQ(Unwrapped(only.err),
            "flashwright-cli: late.bin: block 1 is not offered: it runs to byte 16,777,315, and a block "
            "must lie wholly inside the first 524,288 bytes (see scan)\n");
  const Ran scan = Cli({"scan", "late.bin"});
  EXPECT_NE(scan.out.find("16,777,215  0x00FFFFFF  no"), std::string::npos) << "lengths in hexadecimal too:\n"
                                                                            << scan.out;
}

}  // namespace
}  // namespace flashwright::test
