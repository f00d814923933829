// extract FILE [-d DIR] [--only 1,3] [--name PATTERN]
#include <algorithm>
#include <set>

#include "cli/Command.h"
#include "language/Catalogue.h"

namespace flashwright::cli {
namespace {

// "1,3" -> {1, 3}; anything but block numbers from 1 is a usage error.
std::set<std::uint32_t> BlockNumbers(const std::string& text) {
  const UsageError wrong{Tr("--only takes block numbers from 1, separated by commas")};
  std::set<std::uint32_t> numbers;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(at, end - at);
    if (item.empty() || item.size() > 9 ||
        !std::all_of(item.begin(), item.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
      throw wrong;
    const auto number = static_cast<std::uint32_t>(std::stoul(item));
    if (number == 0) throw wrong;
    numbers.insert(number);
    at = end + 1;
  }
  return numbers;
}

// Why a block asked for by its number is not offered, in one line.
std::string NotOffered(const std::string& file, std::uint32_t number, const std::vector<FirmwareBlock>& blocks) {
  if (number > blocks.size())
    return Format(
        // TRANSLATORS: {file} is a path; {number} a block's number as --only takes it; {count} how many markers the
        // file holds.
        TrPlural(blocks.size(), "{file}: there is no block {number}; the file holds {count} firmware marker (see scan)",
                 "{file}: there is no block {number}; the file holds {count} firmware markers (see scan)"),
        {{"file", file}, {"number", std::to_string(number)}, {"count", Thousands(blocks.size())}});
  const FirmwareBlock& block = blocks[number - 1];
  const std::initializer_list<Place> places = {
      {"file", file},
      {"number", std::to_string(number)},
      {"before", block.start < 0 ? ByteCount(-block.start) : std::string()},
      {"end", Thousands(static_cast<std::uint64_t>(std::max<std::int64_t>(block.start, 0)) + block.length)},
      {"size", ByteCount(FirmwareImageSize)}};
  if (block.start < 0)
    // TRANSLATORS: {file} is a path; {number} a block's number as --only takes it; {before} how far before the file's
    // start it would start, "10 bytes"; {size} is "524,288 bytes".
    return Format(Tr("{file}: block {number} is not offered: it starts {before} before the file, and a block must lie "
                     "wholly inside the first {size} (see scan)"),
                  places);
  // TRANSLATORS: {file} is a path; {number} a block's number as --only takes it; {end} the byte it runs to, a number;
  // {size} is "524,288 bytes".
  return Format(Tr("{file}: block {number} is not offered: it runs to byte {end}, and a block must lie wholly inside "
                   "the first {size} (see scan)"),
                places);
}

// An answer the extraction would not take: the command line has no other to give.
struct RefusedAnswer {
  // Thrown from the callback that answers for each block, it carries the refusal through
  // ExtractFirmwares to the catch in Run.
  OutcomeBox box;
};

// "1 firmware extracted", "3 firmwares extracted".
std::string Extracted(std::size_t count) {
  // TRANSLATORS: how many firmwares an extraction wrote.
  return Format(TrPlural(count, "{count} firmware extracted", "{count} firmwares extracted"),
                {{"count", Thousands(count)}});
}

class ExtractCommand final : public Command {
 public:
  void Define(Arguments& args) override {
    args.Value("FILE", path_, Tr("The multi-firmware file; only its first 524,288 bytes are read"))
        .Required()
        .ValueText(TrIn("placeholder", "FILE"));
    args.Value("-d,--dir", dir_,
               Tr("The folder to write into, made when it is not there (default: the current folder)"))
        .ValueText(TrIn("placeholder", "DIR"));
    args.Value("--only", only_, Tr("Only these blocks, by their number in scan's list (1,3)"))
        .ValueText(TrIn("placeholder", "N,N"));
    args.Value("--name", pattern_,
               // TRANSLATORS: the help of --name: {name} and {n} are written as the user writes them in the pattern,
               // and stay as they are; FILE is the placeholder of the file argument.
               Tr("The name of each block's file (default {name}-{n}.gxb): {name} is FILE's "
                  "name less its extension, {n} the block's number"))
        .Check(
            [](const std::string& pattern) -> std::string {
              // What is wrong is said whole, the option's name with it; the command line shows it as it is.
              if (pattern.find("{n}") == std::string::npos)
                // TRANSLATORS: {n} is written as the user writes it in the pattern, and stays as it is.
                return Tr("--name: the pattern must hold {n}");
              if (pattern.find('/') != std::string::npos)
                return Tr("--name: the pattern names a file, not a folder: no /");
              return {};
            },
            "PATTERN")
        .ValueText(TrIn("placeholder", "PATTERN"));
    args.Flag("-f,--force", force_, Tr("Replace files that exist"));
  }

  int Run(Output& output) override {
    output.doc()["file"] = path_;
    const std::set<std::uint32_t> only = only_ ? BlockNumbers(*only_) : std::set<std::uint32_t>();
    if (path_.empty() || dir_.empty())
      return output.Refuse(
          Outcome(OutcomeKind::EmptyPath, {{.role = path_.empty() ? FileRole::Source : FileRole::Block}}));
    const InputFile input(output, path_, kWindowInput);
    RequireReadable(input.path());
    const auto wanted = [&](const FirmwareBlock& block) { return only.empty() || only.count(block.number) != 0; };

    const std::vector<FirmwareBlock> blocks = ScanFirmwares(input.path());
    for (std::uint32_t number : only)
      if (number > blocks.size() || !blocks[number - 1].offered)
        return output.Refuse(CliOutcome::NoSuchBlock, NotOffered(path_, number, blocks));
    // The folder is made, with its parents, once a block is to go into it.
    const bool anyWanted = std::any_of(blocks.begin(), blocks.end(),
                                       [&](const FirmwareBlock& block) { return block.offered && wanted(block); });
    FileStatus folder;
    if (CurrentDisk().Stat(dir_, folder, true) == 0 && folder.type != FileType::Folder)
      return output.Refuse(
          CliOutcome::NotAFolder,
          // TRANSLATORS: {folder} is a path.
          Format(Tr("{folder} is a file, not a folder; -d names the folder to write into"), {{"folder", dir_}}));
    if (anyWanted && MakeFolders(dir_)) {
      // TRANSLATORS: {folder} is a path.
      output.Line(Format(Tr("made the folder {folder}"), {{"folder", dir_}}));
      output.doc()["made_folder"] = dir_;
    }
    ExtractReport report;
    try {
      // Every answer is given first: a refused one refuses the run before anything is written.
      report = ExtractFirmwares(
          input.path(),
          [&](const BlockAsk& ask) -> std::optional<std::string> {
            if (ask.refused != nullptr) throw RefusedAnswer{*ask.refused};
            if (!wanted(ask.block)) return std::nullopt;
            return JoinPath(dir_, BlockFileName(path_, ask.block.number, pattern_));
          },
          ExistingWith(force_), Asking::AllFirst);
    } catch (const RefusedAnswer& refused) {
      return output.Refuse(refused.box);
    } catch (const ExtractionFailure& failure) {
      // What was kept is said before the failure: each file written is whole.
      const ExtractReport& kept = failure.report();
      for (const FileFact& file : kept.written) output.Wrote(file.path, file.size, file.path);
      // TRANSLATORS: {extracted} is "3 firmwares extracted"; {number} the block's number in scan's list, as --only
      // takes it; {left} how many blocks after it were not tried.
      output.Line(Format(TrPlural(kept.notTried, "{extracted} before block {number} failed; {left} not tried",
                                  "{extracted} before block {number} failed; {left} not tried"),
                         {{"extracted", Extracted(kept.written.size())},
                          {"number", std::to_string(kept.failed->number)},
                          {"left", Thousands(kept.notTried)}}));
      output.doc()["failed_block"] = kept.failed->number;
      output.doc()["not_tried"] = kept.notTried;
      return output.Fail(failure);
    }
    for (const FileFact& file : report.written) output.Wrote(file.path, file.size, file.path);
    output.Line(Extracted(report.written.size()));
    if (std::string why = WhyNothingIsOffered(report.blocks); !why.empty()) {
      output.Warn(WhyNothingIsOfferedIn(path_, report.blocks));
      output.doc()["why"] = why;
    }
    return output.Done();
  }

 private:
  std::string path_;
  // Holds the current folder when -d is left out; an empty string can come only from the user, and
  // Run refuses it.
  std::string dir_ = ".";
  std::optional<std::string> only_;
  std::string pattern_ = "{name}-{n}.gxb";
  bool force_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeExtract() { return std::make_unique<ExtractCommand>(); }

}  // namespace flashwright::cli
