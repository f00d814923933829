// The one table of the operations' outcomes: each kind's box and its name for scripts.
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// Pins the table that gives each outcome kind its box text, caption and script name. For each row,
// Outcome builds the box from the kind and OutcomeKindName gives the name, and both are compared
// with literal strings. Changing a text or a name therefore needs a matching change here, which
// matters for names because scripts read them.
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
      {OutcomeKind::NoGxb, "No gxb file to link", "Warning", "no-gxb"},
      {OutcomeKind::BiosChoiceMismatch, "The bios choice and the custom bios file disagree", "Warning",
       "bios-choice-mismatch"},
      {OutcomeKind::DestinationExists, "The destination file exists", "Warning", "exists"},
      {OutcomeKind::SameBlockFile, "Two firmwares cannot go into one file", "Warning", "same-block-file"},
      {OutcomeKind::DestinationIsSlot, "A destination file would fill a bios slot", "Warning", "destination-is-slot"},
  };
  // Stops the test before the loop if OutcomeKinds() has grown or shrunk: with 11 rows here, a
  // twelfth kind fails until it gets its row.
  ASSERT_EQ(std::size(rows), OutcomeKinds().size()) << "a row for every kind";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const OutcomeBox box = Outcome(row.kind);
    EXPECT_EQ(box.kind, row.kind);
    EXPECT_EQ(box.text, row.text);
    EXPECT_EQ(box.caption, row.caption);
    EXPECT_EQ(OutcomeKindName(row.kind), row.name);
  }
}

}  // namespace
}  // namespace flashwright::test
