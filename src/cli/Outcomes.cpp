/*
 * Keeps the command line's outcomes in one constant table that the three public functions read.
 * OutcomeName and ExitCodeOf look an outcome up through Row, while CliOutcomes hands out a list
 * built from the same rows at compile time, so names, codes and list cannot drift apart.
 */
#include "cli/Outcomes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace flashwright::cli {
namespace {

struct OutcomeRow {
  CliOutcome outcome;
  const char* name;
  int exitCode;
};

// The one place where the command line's own outcomes get their names and exit codes.
constexpr OutcomeRow kOutcomes[] = {
    {CliOutcome::Done, "done", ExitDone},
    {CliOutcome::StandInBios, "stand-in-bios", ExitRefused},
    {CliOutcome::BlankBios, "blank-bios", ExitRefused},
    {CliOutcome::NoSuchBlock, "no-such-block", ExitRefused},
    {CliOutcome::NotAFolder, "not-a-folder", ExitRefused},
    {CliOutcome::Terminal, "terminal", ExitRefused},
    {CliOutcome::NoEmulator, "no-emulator", ExitRefused},
    {CliOutcome::NoDisplay, "no-display", ExitRefused},
    {CliOutcome::EmulatorFailed, "emulator-failed", ExitRefused},
    {CliOutcome::NoFile, "no-file", ExitRefused},
    {CliOutcome::NoFolder, "no-folder", ExitRefused},
    {CliOutcome::Error, "error", ExitRefused},
    {CliOutcome::IoFailure, "io-failure", ExitIoFailure},
    {CliOutcome::Usage, "usage", ExitUsage},
};

// Sized from the table, so a new row appears here without a second edit.
constexpr auto kAll = [] {
  std::array<CliOutcome, std::size(kOutcomes)> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = kOutcomes[i].outcome;
  return all;
}();

// The search result is dereferenced without a check for the end, so each enumerator of CliOutcome
// must have its row in kOutcomes.
const OutcomeRow& Row(CliOutcome outcome) {
  return *std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
                       [&](const OutcomeRow& row) { return row.outcome == outcome; });
}

}  // namespace

std::string_view OutcomeName(CliOutcome outcome) { return Row(outcome).name; }

int ExitCodeOf(CliOutcome outcome) { return Row(outcome).exitCode; }

// The span points at static storage and stays valid for the whole run.
std::span<const CliOutcome> CliOutcomes() { return kAll; }

}  // namespace flashwright::cli
