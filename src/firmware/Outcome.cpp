#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "firmware/Operations.h"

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
    {OutcomeKind::Done, "done", "Done", "!"},
    {OutcomeKind::EmptyPath, "empty-path", "An error occured.", ""},
    {OutcomeKind::BadSize, "bad-size", "Bad sized firmware", "Warning"},
    {OutcomeKind::BadGxbOrBios, "bad-gxb-or-bios", "Bad gxb or bios file", "Warning"},
    {OutcomeKind::DestinationIsInput, "destination-is-input", "A destination file is also an input file", "Warning"},
    {OutcomeKind::SameDestinations, "same-destinations", "Both destination files are the same file", "Warning"},
    {OutcomeKind::NoGxb, "no-gxb", "No gxb file to link", "Warning"},
    {OutcomeKind::BiosChoiceMismatch, "bios-choice-mismatch", "The bios choice and the custom bios file disagree",
     "Warning"},
    {OutcomeKind::DestinationExists, "exists", "The destination file exists", "Warning"},
    {OutcomeKind::SameBlockFile, "same-block-file", "Two firmwares cannot go into one file", "Warning"},
};

constexpr auto kKinds = [] {
  std::array<OutcomeKind, std::size(kKindTexts)> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = kKindTexts[i].kind;
  return kinds;
}();

const KindText& Row(OutcomeKind kind) {
  return *std::find_if(std::begin(kKindTexts), std::end(kKindTexts),
                       [&](const KindText& row) { return row.kind == kind; });
}

}  // namespace

OutcomeBox Outcome(OutcomeKind kind, std::vector<FileFact> files) {
  const KindText& row = Row(kind);
  return OutcomeBox{kind, row.text, row.caption, std::move(files), std::nullopt, BlankFill::None};
}

std::string_view OutcomeKindName(OutcomeKind kind) { return Row(kind).name; }

std::span<const OutcomeKind> OutcomeKinds() { return kKinds; }

}  // namespace flashwright
