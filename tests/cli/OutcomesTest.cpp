// How a command ends: every kind of the command line's own with its name, exit code and
// a sentence as it reaches the user, the core's refusals in the command line's words, and
// the manual page's lists of outcomes and of commands against the program's tables.
#include <fstream>
#include <set>
#include <sstream>

#include "CliRunner.h"
#include "cli/Command.h"
#include "cli/Output.h"

namespace flashwright::test {
namespace {

using cli::CliOutcome;

// What one ending left behind: `exit` is the code the ending returned, `err` the lines for people,
// and `doc` the document that stood on standard output.
struct Ended {
  int exit;
  std::string err;
  json doc;
};

// Ends a command the way `end` does, with --json, and catches what it printed.
Ended End(const std::function<int(cli::Output&)>& end) {
  // Both streams are kept in memory and apart, so a sentence that strays onto standard output
  // spoils the document instead of passing unseen.
  std::ostringstream out, err;
  cli::Output output(out, err, "test", true, false);
  const int exit = end(output);
  // The parser throws on empty output and on text after the document, so a test gets past this
  // line only if the ending printed exactly one JSON value.
  return {exit, err.str(), json::parse(out.str())};
}

// Each row is checked twice: against the tables behind OutcomeName and ExitCodeOf, and against
// what Output prints and returns when a command really ends that way. A null sentence means that
// the row has no fixed text to compare.
TEST(CliOutcomes, EveryKindHasItsNameExitCodeAndSentence) {
  const struct {
    CliOutcome outcome;
    const char* name;
    int exit;
    const char* sentence;  ///< a sentence the command line ends with, as the user reads it
  } rows[] = {
      {CliOutcome::Done, "done", 0, nullptr},
      {CliOutcome::StandInBios, "stand-in-bios", 1,
       "the bios monitor04 is a stand-in built into the program, which boots no device and runs only in an emulator"},
      {CliOutcome::BlankBios, "blank-bios", 1, "zeros.bin is all zero bytes, which starts no device"},
      {CliOutcome::NoSuchBlock, "no-such-block", 1,
       "multi.bin: there is no block 4; the file holds 3 firmware markers"},
      {CliOutcome::NotAFolder, "not-a-folder", 1, "out is a file, not a folder; -d names the folder to write into"},
      {CliOutcome::Terminal, "terminal", 1, "standard output is a terminal; send the image to a file or a pipe"},
      {CliOutcome::NoEmulator, "no-emulator", 1, "MAME is not installed"},
      {CliOutcome::NoDisplay, "no-display", 1, "there is no display for MAME's window"},
      {CliOutcome::EmulatorFailed, "emulator-failed", 1, "MAME took no snapshot"},
      {CliOutcome::NoFile, "no-file", 1, "no file of yours fills stock157"},
      {CliOutcome::NoFolder, "no-folder", 1, "neither XDG_DATA_HOME nor HOME is set: there is no folder of yours"},
      {CliOutcome::Error, "error", 1, "std::bad_alloc"},
      {CliOutcome::IoFailure, "io-failure", 3, nullptr},
      {CliOutcome::Usage, "usage", 2, "--only takes block numbers from 1, separated by commas"},
  };
  // A kind added to the program's table stops the test here until it has a row of its own.
  ASSERT_EQ(std::size(rows), cli::CliOutcomes().size()) << "a row for every kind";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(cli::OutcomeName(row.outcome), row.name);
    EXPECT_EQ(cli::ExitCodeOf(row.outcome), row.exit);
    const Ended ended = End([&](cli::Output& output) {
      // The ending goes through the method made for its kind. Done takes no sentence, an I/O
      // failure is built from a code, a path and a step, and a usage error has its own call; the
      // other kinds share Refuse.
      switch (row.outcome) {
        case CliOutcome::Done:
          return output.Done();
        case CliOutcome::IoFailure:
          return output.Fail(IoFailure(2, "fw.bin", IoStep::Open));
        case CliOutcome::Usage:
          return output.Usage(row.sentence);
        default:
          return output.Refuse(row.outcome, row.sentence);
      }
    });
    EXPECT_EQ(ended.exit, row.exit);
    EXPECT_EQ(ended.doc["outcome"], row.name);
    EXPECT_EQ(ended.doc["exit_code"], row.exit);
    if (row.outcome == CliOutcome::IoFailure) {
      // This sentence is put together from the failure's parts: the path, the system's text for
      // code 2, the code itself, then the program's explanation.
      EXPECT_EQ(Unwrapped(ended.err),
                "flashwright-cli: fw.bin: Fichier introuvable (code 2): the file does not exist\n");
    } else if (row.sentence != nullptr) {
      // People get the program's name before the sentence and a newline after it, while the
      // document carries the bare sentence. Done has neither branch, so its standard error is not
      // compared.
      EXPECT_EQ(Unwrapped(ended.err), "flashwright-cli: " + std::string(row.sentence) + "\n");
      EXPECT_EQ(ended.doc["message"], row.sentence);
    }
  }
}

// Here Refuse gets only the core's outcome, so the name must come from the core and the sentence
// from the command line. The bad size is one byte short, 524,287 against 524,288, and both are
// shown with their thousands grouped.
TEST(CliOutcomes, TheCoresRefusalsEndWithItsNameAndTheCommandLinesWords) {
  const struct {
    OutcomeBox box;
    const char* name;
    const char* sentence;
  } rows[] = {
      {Outcome(OutcomeKind::DestinationExists, {{FileRole::Gxb, "old.gxb", -1, 0}}), "exists",
       "old.gxb: the file exists; give --force to replace it"},
      {Outcome(OutcomeKind::BadSize, {{FileRole::Image, "short.bin", 524'287, 0}}), "bad-size",
       "short.bin holds 524,287 bytes; a firmware image holds exactly 524,288 bytes."},
      {Outcome(OutcomeKind::NoGxb, {{FileRole::Gxb, {}, -1, 0}}), "no-gxb", "Name the gxb file to put in the image."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Ended ended = End([&](cli::Output& output) { return output.Refuse(row.box); });
    // A refusal by the core ends with 1 whichever kind it is, which is why the rows have no column
    // for it.
    EXPECT_EQ(ended.exit, 1);
    EXPECT_EQ(ended.doc["outcome"], row.name);
    EXPECT_EQ(Unwrapped(ended.err), "flashwright-cli: " + std::string(row.sentence) + "\n");
  }
}

// The first words that head the rows under `section` in flashwright-cli(1): ".TP", then
// ".B name ..." ("bios" for ".B bios list").
std::set<std::string> ManualPageRows(const std::string& section) {
  // If the page cannot be opened, the loop reads nothing and the set comes back empty, so both
  // tests that use it fail rather than pass unchecked.
  std::ifstream page(FLASHWRIGHT_SOURCE_DIR "/share/man/flashwright-cli.1");
  std::set<std::string> names;
  bool inside = false, rowStarts = false;
  for (std::string line; std::getline(page, line);) {
    // Every section heading decides anew: the wanted one turns `inside` on, and the next heading
    // turns it off.
    if (line.rfind(".SH", 0) == 0) inside = line == ".SH " + section;
    if (inside && rowStarts && line.rfind(".B ", 0) == 0) {
      std::string name;
      // The name starts after the three characters of ".B " and ends at the first space.
      // Backslashes are dropped because the page may escape its hyphens: "no\-file" is read as
      // "no-file".
      for (std::size_t at = 3; at < line.size() && line[at] != ' '; ++at)
        if (line[at] != '\\') name += line[at];
      names.insert(name);
    }
    // This must stay the last step of the loop: the test above needs to know whether the line
    // before was ".TP", not this one.
    rowStarts = line == ".TP";
  }
  return names;
}

// Core and command line names go into one set, and the comparison works both ways: a kind the page
// lacks fails, and so does a row on the page that names no kind.
TEST(CliOutcomes, TheManualPageListsEveryOutcomeAndNoOther) {
  std::set<std::string> table;
  for (OutcomeKind kind : OutcomeKinds()) table.insert(std::string(OutcomeKindName(kind)));
  for (CliOutcome outcome : cli::CliOutcomes()) table.insert(std::string(cli::OutcomeName(outcome)));
  EXPECT_EQ(ManualPageRows("OUTCOMES"), table);
}

TEST(CliOutcomes, TheManualPageDescribesEveryCommand) {
  const std::set<std::string> described = ManualPageRows("COMMANDS");
  // This goes one way only: every command in the table needs a row, but a row with no command
  // behind it is not noticed here.
  for (const cli::CommandEntry& entry : cli::Commands())
    EXPECT_EQ(described.count(entry.name), 1u) << "flashwright-cli.1 has no section for " << entry.name;
}

}  // namespace
}  // namespace flashwright::test
