// scan FILE|-
#include <algorithm>
#include <optional>

#include "cli/Command.h"
#include "firmware/Operations.h"
#include "firmware/Words.h"

namespace flashwright::cli {
namespace {

std::string Column(const std::string& text, std::size_t width) {
  return Width(text) >= width ? text : std::string(width - Width(text), ' ') + text;
}

// How wide the decimal part of a column is: an offset in the first 524,288 bytes takes 7
// ("524,288"), a 24-bit length 10 ("16,777,215"); the table stays within 80 columns.
constexpr std::size_t kOffsetWidth = 7, kLengthWidth = 10;

// "150,030  0x00024A0E": the decimal right-aligned, then the hexadecimal; a negative offset
// (a block that would start before the file) has no hexadecimal.
std::string NumberText(std::int64_t value, std::size_t width) {
  // The sign is appended to, not put before, the digits: g++ 12 wrongly sees an overlap in
  // "-" + string at -O3 (its -Wrestrict false positive).
  std::string decimal(value < 0 ? 1 : 0, '-');
  decimal.append(Thousands(static_cast<std::uint64_t>(value < 0 ? -value : value)));
  return Column(decimal, width) + "  " + (value < 0 ? std::string(10, ' ') : Hex32(static_cast<std::uint64_t>(value)));
}

// A heading over a number column, flush with its decimal part; a word longer than the decimals
// runs on over the hexadecimal part, so that the headings after it stay over their columns.
std::string Heading(const std::string& text, std::size_t width) {
  const std::size_t over = Width(text) > width ? Width(text) - width : 0;
  return Column(text, width) + std::string(12 - std::min<std::size_t>(over, 12), ' ');
}

class ScanCommand final : public Command {
 public:
  void Define(Arguments& args) override {
    args.Value("FILE", path_, Tr("The multi-firmware file, or - for standard input; its first 524,288 bytes are read"))
        .Required()
        .ValueText(TrIn("placeholder", "FILE"));
  }

  int Run(Output& output) override {
    const InputFile input(output, path_, kWindowInput, true);
    const std::string& path = input.path();
    RequireReadable(path);
    const std::vector<FirmwareBlock> blocks = ScanFirmwares(path);
    std::size_t offered = 0;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // A table needs a row: a file without a marker gets one line that says so.
    if (blocks.empty()) {
      ExtractReport none;
      output.Line(WhyNothingIsOffered(none, path_));
    } else {
      output.Line(Column("#", 4) + "  " + Heading(Tr("marker"), kOffsetWidth) + "  " +
                  Heading(Tr("start"), kOffsetWidth) + "  " + Heading(Tr("length"), kLengthWidth) + "  " +
                  Tr("offered"));
    }
    for (const FirmwareBlock& block : blocks) {
      offered += block.offered ? 1 : 0;
      list.push_back({{"number", block.number},
                      {"marker_offset", block.markerOffset},
                      {"start", block.start},
                      {"length", block.length},
                      {"offered", block.offered}});
      output.Line(Column(std::to_string(block.number), 4) + "  " + NumberText(block.markerOffset, kOffsetWidth) + "  " +
                  NumberText(block.start, kOffsetWidth) + "  " + NumberText(block.length, kLengthWidth) + "  " +
                  (block.offered ? Tr("yes") : Tr("no")));
    }
    if (!blocks.empty()) {
      // TRANSLATORS: how many markers the file holds, before how many blocks are offered.
      const std::string markers = Format(TrPlural(blocks.size(), "{count} firmware marker", "{count} firmware markers"),
                                         {{"count", Thousands(blocks.size())}});
      output.Line(Format(
          // TRANSLATORS: {markers} is "3 firmware markers"; {count} blocks of them are offered for extraction.
          TrPlural(offered, "{markers}, {count} offered for extraction", "{markers}, {count} offered for extraction"),
          {{"markers", markers}, {"count", Thousands(offered)}}));
    }
    if (const std::string why = WhyNothingIsOffered(blocks); !blocks.empty() && !why.empty()) output.Line(why);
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
