// extract FILE [-d DIR] [--only 1,3] [--name PATTERN]
#include <algorithm>
#include <filesystem>
#include <list>
#include <set>

#include "cli/Command.h"
#include "cli/Staging.h"
#include "firmware/Operations.h"

namespace flashwright::cli {
namespace {

// Ends the extraction from inside its question; nothing has been renamed into place yet.
struct Refusal {
  std::string kind;
  std::string text;
};

std::string Expand(const std::string& pattern, const std::string& name, std::uint32_t number) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    if (pattern.compare(at, 3, "{n}") == 0) {
      text += std::to_string(number);
      at += 3;
    } else if (pattern.compare(at, 6, "{name}") == 0) {
      text += name;
      at += 6;
    } else {
      text += pattern[at++];
    }
  }
  return text;
}

class ExtractCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    app.add_option("FILE", path_, "The multi-firmware file; only its first 524,288 bytes are read")->required();
    app.add_option("-d,--dir", dir_, "The folder to write into")->capture_default_str();
    app.add_option("--only", only_, "Only these blocks, by their number in the listing of scan")
        ->delimiter(',')
        ->check(CLI::PositiveNumber);
    app.add_option("--name", pattern_, "The file name of each block: {name} is FILE's name less its extension, {n} "
                                       "the block's number")
        ->capture_default_str()
        ->check(
            [](const std::string& pattern) -> std::string {
              if (pattern.find("{n}") == std::string::npos) return "the pattern must hold {n}";
              if (pattern.find('/') != std::string::npos) return "the pattern names a file, not a folder: no /";
              return {};
            },
            "PATTERN");
    app.add_flag("-f,--force", force_, "Replace files that exist");
  }

  int Run(Output& output) override {
    output.doc()["file"] = path_;
    if (path_.empty() || dir_.empty()) return output.Refuse(OutcomeKindName(OutcomeKind::EmptyPath), "a path is empty");
    RequireReadable(path_);
    const std::string name = std::filesystem::path(WithoutExtension(path_)).filename().string();
    const std::set<std::uint32_t> only(only_.begin(), only_.end());
    std::set<std::uint32_t> seen;
    std::list<StagedFile> files;  // a list: the question hands out references that must stay put
    std::vector<StagedFile*> staged;
    try {
      ExtractFirmwares(path_, [&](const FirmwareBlock& block, std::size_t, std::size_t) -> std::optional<std::string> {
        seen.insert(block.number);
        if (!only.empty() && only.count(block.number) == 0) return std::nullopt;
        const std::string destination = (std::filesystem::path(dir_) / Expand(pattern_, name, block.number)).string();
        if (!force_ && Exists(destination)) throw Refusal{"exists", ExistsText(destination)};
        if (SameFile(destination, path_))
          throw Refusal{OutcomeKindName(OutcomeKind::DestinationIsInput).data(),
                        "a block would replace the multi-firmware file: " + destination};
        staged.push_back(&files.emplace_back(destination));
        return staged.back()->WritePath();
      });
    } catch (const Refusal& refusal) {
      return output.Refuse(refusal.kind, refusal.text);
    } catch (const IoFailure& failure) {
      throw IoFailure(failure.code(), DestinationOf(failure.path(), staged), failure.step());
    }
    for (std::uint32_t number : only)
      if (seen.count(number) == 0)
        return output.Refuse("no-such-block", path_ + ": block " + std::to_string(number) +
                                                  " is not offered (see scan: its block must lie wholly inside the "
                                                  "first 524,288 bytes)");
    for (StagedFile* file : staged) file->Commit();
    for (const StagedFile* file : staged) output.Wrote(file->destination());
    output.Line(std::to_string(staged.size()) + (staged.size() == 1 ? " firmware" : " firmwares") +
                " extracted");
    return output.Done();
  }

 private:
  std::string path_;
  std::string dir_ = ".";
  std::vector<std::uint32_t> only_;
  std::string pattern_ = "{name}-{n}.gxb";
  bool force_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeExtract() { return std::make_unique<ExtractCommand>(); }

}  // namespace flashwright::cli
