// scan FILE
#include <cstdio>

#include "cli/Command.h"
#include "firmware/Operations.h"

namespace flashwright::cli {
namespace {

std::string Column(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// "  150,030  0x00024A0E": the decimal right-aligned, then the hexadecimal; a negative
// offset (a block that would start before the file) has no hexadecimal.
std::string OffsetText(std::int64_t offset) {
  const std::string decimal = offset < 0 ? "-" + Thousands(static_cast<std::uint64_t>(-offset))
                                         : Thousands(static_cast<std::uint64_t>(offset));
  return Column(decimal, 9) + "  " + (offset < 0 ? std::string(10, ' ') : Hex32(static_cast<std::uint64_t>(offset)));
}

// A heading over an offset column, flush with its decimal part.
std::string OffsetHeading(const std::string& text) { return Column(text, 9) + std::string(12, ' '); }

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
    output.Line(Column("#", 4) + "  " + OffsetHeading("marker") + "  " + OffsetHeading("start") + "  " +
                Column("length", 10) + "  offered");
    for (const FirmwareBlock& block : blocks) {
      offered += block.offered ? 1 : 0;
      list.push_back({{"number", block.number},
                      {"marker_offset", block.markerOffset},
                      {"start", block.start},
                      {"length", block.length},
                      {"offered", block.offered}});
      output.Line(Column(std::to_string(block.number), 4) + "  " + OffsetText(block.markerOffset) + "  " + OffsetText(block.start) + "  " + Column(Thousands(block.length), 10) + "  " +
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
