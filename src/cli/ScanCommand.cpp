// scan FILE
#include <cstdio>

#include "cli/Command.h"
#include "firmware/Operations.h"

namespace flashwright::cli {
namespace {

std::string Column(const std::string& text, std::size_t width, bool right = true) {
  if (text.size() >= width) return text;
  return right ? std::string(width - text.size(), ' ') + text : text + std::string(width - text.size(), ' ');
}

std::string OffsetText(std::int64_t offset) {
  if (offset < 0) return "-" + Thousands(static_cast<std::uint64_t>(-offset)) + " (before the file)";
  return Thousands(static_cast<std::uint64_t>(offset)) + "  " + Hex32(static_cast<std::uint64_t>(offset));
}

class ScanCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    app.add_option("FILE", path_, "The multi-firmware file; only its first 524,288 bytes are read")->required();
  }

  int Run(Output& output) override {
    RequireReadable(path_);
    const std::vector<FirmwareBlock> blocks = ScanFirmwares(path_);
    std::size_t offered = 0;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    output.Line(Column("#", 4) + "  " + Column("marker", 21) + "  " + Column("start", 21) + "  " +
                Column("length", 10) + "  offered");
    for (const FirmwareBlock& block : blocks) {
      offered += block.offered ? 1 : 0;
      list.push_back({{"number", block.number},
                      {"marker_offset", block.markerOffset},
                      {"start", block.start},
                      {"length", block.length},
                      {"offered", block.offered}});
      output.Line(Column(std::to_string(block.number), 4) + "  " + Column(OffsetText(block.markerOffset), 21) + "  " +
                  Column(OffsetText(block.start), 21) + "  " + Column(Thousands(block.length), 10) + "  " +
                  (block.offered ? "yes" : "no"));
    }
    output.Line(std::to_string(blocks.size()) + (blocks.size() == 1 ? " firmware marker, " : " firmware markers, ") +
                std::to_string(offered) + " offered for extraction");
    output.doc()["file"] = path_;
    output.doc()["blocks"] = std::move(list);
    output.doc()["count"] = blocks.size();
    output.doc()["offered"] = offered;
    return output.Done();
  }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<Command> MakeScan() { return std::make_unique<ScanCommand>(); }

}  // namespace flashwright::cli
