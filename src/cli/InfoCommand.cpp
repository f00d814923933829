// info FILE
#include "cli/Command.h"
#include "firmware/Inspect.h"
#include "firmware/Layout.h"

namespace flashwright::cli {
namespace {

const char* KindName(FileKind kind) {
  switch (kind) {
    case FileKind::Image:
      return "image";
    case FileKind::Bios:
      return "bios";
    case FileKind::Gxb:
      return "gxb";
    case FileKind::Other:
      break;
  }
  return "other";
}

std::string BiosText(const std::optional<BiosChoice>& bios) {
  if (!bios) return "none of the built-in images";
  return std::string(BiosKey(*bios)) + " (" + std::string(BiosCaption(*bios)) + ")" +
         (BuiltinBiosAreStandIns() ? ", a stand-in that boots no device" : "");
}

class InfoCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    app.add_option("FILE", path_, "The file to look at; at most its first 524,288 bytes are read")->required();
  }

  int Run(Output& output) override {
    const FileReport report = InspectFile(path_);
    nlohmann::ordered_json file = {{"path", path_}, {"kind", KindName(report.kind)}, {"size", report.size}};
    std::vector<std::pair<std::string, std::string>> rows;
    const auto row = [&](std::string key, std::string value) { rows.emplace_back(std::move(key), std::move(value)); };

    const char* what = report.kind == FileKind::Image  ? "a firmware image"
                       : report.kind == FileKind::Bios ? "a bios file"
                       : report.kind == FileKind::Gxb  ? "a gxb"
                                                       : "not an image, a bios file or a gxb";
    row("kind", what);
    row("size", Thousands(static_cast<std::uint64_t>(report.size)) + " bytes");
    if (!report.sha256.empty()) {
      row("sha-256", report.sha256);
      file["sha256"] = report.sha256;
    }
    if (report.kind == FileKind::Image || report.kind == FileKind::Bios) {
      row("bios", BiosText(report.builtinBios));
      file["bios"] = {{"builtin", report.builtinBios ? nlohmann::ordered_json(BiosKey(*report.builtinBios)) : nullptr},
                      {"stand_in", report.builtinBios.has_value() && BuiltinBiosAreStandIns()},
                      {"sha256", report.biosSha256}};
      if (report.kind == FileKind::Image) row("bios sha-256", report.biosSha256);
    }
    if (report.kind == FileKind::Image) {
      row("header length", Thousands(report.headerLength) + " bytes");
      row("payload length", Thousands(report.payloadLength) + " bytes, up to its last non-zero byte");
      row("fill", report.fillIsZero ? "all zeros" : "not all zeros after the length the header gives");
      row("split and link", report.relinksIdentically ? "give back the same bytes" : "give back other bytes");
      row("official dump", report.known ? std::string(report.known->version) + " " + std::string(report.known->region)
                                        : "unknown");
      row("crc-32", report.crc32);
      row("sha-1", report.sha1);
      file["header_length"] = report.headerLength;
      file["payload_length"] = report.payloadLength;
      file["fill_is_zero"] = report.fillIsZero;
      file["relinks_identically"] = report.relinksIdentically;
      file["crc32"] = report.crc32;
      file["sha1"] = report.sha1;
      file["known_firmware"] = report.known ? nlohmann::ordered_json{{"version", report.known->version},
                                                             {"region", report.known->region}}
                                            : nlohmann::ordered_json(nullptr);
    }
    if (report.kind == FileKind::Gxb) {
      row("fits an image", report.gxbFits ? "yes, at most " + Thousands(MaxPayloadSize) + " bytes"
                                          : "no, more than " + Thousands(MaxPayloadSize) + " bytes");
      file["fits"] = report.gxbFits;
    }
    if (report.kind == FileKind::Other) {
      row("firmware markers", Thousands(report.markers) + " in the first " + Thousands(FirmwareImageSize) + " bytes");
      file["markers"] = report.markers;
    } else {
      row("sound", report.sound() ? "yes" : "no");
      file["sound"] = report.sound();
    }

    output.Line(path_);
    for (const auto& [key, value] : rows) output.Line(std::string("  ").append(key).append(18 - key.size(), ' ').append(value));
    output.doc()["file"] = std::move(file);
    return output.Done();
  }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<Command> MakeInfo() { return std::make_unique<InfoCommand>(); }

}  // namespace flashwright::cli
