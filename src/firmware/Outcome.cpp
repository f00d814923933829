#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "firmware/Operations.h"
#include "language/Catalogue.h"

namespace flashwright {
namespace {

struct KindText {
  OutcomeKind kind;
  const char* name;
  const char* text;
  const char* caption;
};

// The one place where an outcome's texts live; the spelling of "occured" is the tool's own.
constexpr KindText kKindTexts[] = {
    {OutcomeKind::Done, "done", N_("Done"), N_("!")},
    {OutcomeKind::EmptyPath, "empty-path", N_("An error occured."), ""},
    {OutcomeKind::BadSize, "bad-size", N_("Bad sized firmware"), N_("Warning")},
    {OutcomeKind::BadGxbOrBios, "bad-gxb-or-bios", N_("Bad gxb or bios file"), N_("Warning")},
    {OutcomeKind::DestinationIsInput, "destination-is-input", N_("A destination file is also an input file"),
     N_("Warning")},
    {OutcomeKind::SameDestinations, "same-destinations", N_("Both destination files are the same file"), N_("Warning")},
    {OutcomeKind::NoGxb, "no-gxb", N_("No gxb file to link"), N_("Warning")},
    {OutcomeKind::BiosChoiceMismatch, "bios-choice-mismatch", N_("The bios choice and the custom bios file disagree"),
     N_("Warning")},
    {OutcomeKind::DestinationExists, "exists", N_("The destination file exists"), N_("Warning")},
    {OutcomeKind::SameBlockFile, "same-block-file", N_("Two firmwares cannot go into one file"), N_("Warning")},
    {OutcomeKind::DestinationIsSlot, "destination-is-slot", N_("A destination file would fill a bios slot"),
     N_("Warning")},
};

// Taken from the rows, so the list keeps the table's order and length when a row is added.
constexpr auto kKinds = [] {
  std::array<OutcomeKind, std::size(kKindTexts)> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = kKindTexts[i].kind;
  return kinds;
}();

// The search result is dereferenced unchecked, so each OutcomeKind must have a row in kKindTexts.
const KindText& Row(OutcomeKind kind) {
  return *std::find_if(std::begin(kKindTexts), std::end(kKindTexts),
                       [&](const KindText& row) { return row.kind == kind; });
}

}  // namespace

OutcomeBox Outcome(OutcomeKind kind, std::vector<FileFact> files) {
  const KindText& row = Row(kind);
  return OutcomeBox{kind,
                    *row.text != '\0' ? Tr(row.text) : "",
                    *row.caption != '\0' ? Tr(row.caption) : "",
                    std::move(files),
                    std::nullopt,
                    BlankFill::None};
}

std::string_view OutcomeKindName(OutcomeKind kind) { return Row(kind).name; }

// The span views a constant array of static lifetime, so callers may keep it.
std::span<const OutcomeKind> OutcomeKinds() { return kKinds; }

}  // namespace flashwright
