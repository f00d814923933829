// info FILE|-
#include <algorithm>
#include <optional>

#include "cli/Command.h"
#include "firmware/Words.h"
#include "info/Inspect.h"
#include "language/Catalogue.h"
#include "unitbios/Layout.h"

namespace flashwright::cli {
namespace {

// These words go into the JSON, where scripts compare them; the longer wording for people is
// chosen separately in Run. Other leaves the switch for the last return, so there is a value on
// every path.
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

// Keeps three states apart: true, false and not known, the last as null. Both branches name the
// JSON type because ?: needs one common type.
nlohmann::ordered_json OrNull(const std::optional<bool>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// The rows info prints for a person, name and value, in the language spoken.
using Rows = std::vector<std::pair<std::string, std::string>>;

// The rows only an image has: its header, payload and fill, which published image it is, its
// hashes, whether it suits a device and whether it comes back from its own parts.
void AddImageRows(const FileReport& report, Rows& rows) {
  const auto row = [&](std::string key, std::string value) { rows.emplace_back(std::move(key), std::move(value)); };
  row(Tr("length in header"),
      Format(
          // TRANSLATORS: a value in the table info prints; {size} is a size, "1,000 bytes".
          Tr("{size}: the payload's length, as the header gives it"), {{"size", ByteCount(report.headerLength)}}));
  row(Tr("payload"),
      // TRANSLATORS: a value in the table info prints; {size} is a size, "1,000 bytes".
      Format(Tr("{size}, up to its last non-zero byte"), {{"size", ByteCount(report.payloadLength)}}));
  row(Tr("zero fill"), report.headerLength > MaxPayloadSize ? Tr("the header's length runs past the end of the image")
                       : report.fillIsZero                  ? Tr("all zeros after the payload")
                                                            : Tr("not all zeros after the length the header gives"));
  row(Tr("published image"),
      !report.known ? std::string(Tr("unknown"))
      : report.known->official
          ? KnownFirmwareName(*report.known)
          // TRANSLATORS: {name} is a published firmware's name, "unofficial community multi firmware, version 2".
          : Format(Tr("{name}, not official; it holds several firmware blocks (see scan)"),
                   {{"name", KnownFirmwareName(*report.known)}}));
  row(Tr("crc-32"), report.crc32);
  row(Tr("sha-1"), report.sha1);
  row(Tr("for a device"), FitnessReason(report));
  // Whether the image comes back from its own parts: no fault in an image that holds a gxb
  // ending in zero bytes, which is why the row says what it checks.
  row(Tr("round trip"),
      report.relinksIdentically
          ? std::string(Tr("yes: split, then linked again with its own bios, it gives back these same bytes"))
          // TRANSLATORS: {why} says why a split and a link give other bytes.
          : Format(Tr("no: split, then linked again with its own bios, it gives back other bytes: {why}"),
                   {{"why", WhyItDoesNotRelink(report)}}));
}

// What info prints for a person: a row for each fact the file's kind has.
Rows TextRows(const FileReport& report) {
  Rows rows;
  const auto row = [&](std::string key, std::string value) { rows.emplace_back(std::move(key), std::move(value)); };
  const char* what = report.kind == FileKind::Image  ? Tr("a firmware image")
                     : report.kind == FileKind::Bios ? Tr("a bios file")
                     : report.kind == FileKind::Gxb  ? Tr("a gxb")
                                                     : Tr("not an image, a bios file or a gxb");
  row(Tr("kind"), what);
  row(Tr("size"), report.size < 0
                      ? Format(
                            // TRANSLATORS: a size that could not be told exactly; {size} is "524,288 bytes".
                            Tr("more than {size}"), {{"size", ByteCount(FirmwareImageSize)}})
                      : ByteCount(report.size));
  if (!report.sha256.empty()) row(Tr("sha-256"), report.sha256);
  if (report.kind == FileKind::Image || report.kind == FileKind::Bios) row(Tr("bios"), BiosWords(report));
  if (report.kind == FileKind::Image) {
    row(Tr("bios sha-256"), report.biosSha256);
    AddImageRows(report, rows);
  }
  if (report.kind == FileKind::Gxb)
    row(Tr("fits an image"),
        report.size == 0 ? std::string(Tr("yes, but it is empty: an image made with it will not start a device"))
        // TRANSLATORS: a value in the table info prints; {size} is a size, "1,000 bytes".
        : report.gxbFits ? Format(Tr("yes, at most {size}"), {{"size", ByteCount(MaxPayloadSize)}})
                         // TRANSLATORS: a value in the table info prints; {size} is a size, "1,000 bytes".
                         : Format(Tr("no, more than {size}"), {{"size", ByteCount(MaxPayloadSize)}}));
  if (report.kind == FileKind::Other)
    row(Tr("firmware markers"),
        // TRANSLATORS: after the row's name, "firmware markers": {markers} of them, a number, in the first {size},
        // "524,288 bytes"; {count} blocks offered for extraction.
        Format(TrPlural(report.offered, "{markers} in the first {size}, {count} offered for extraction",
                        "{markers} in the first {size}, {count} offered for extraction"),
               {{"markers", Thousands(report.markers)},
                {"size", ByteCount(FirmwareImageSize)},
                {"count", Thousands(report.offered)}}));
  return rows;
}

// The bios an image or a bios file holds, for a script.
nlohmann::ordered_json BiosField(const FileReport& report) {
  const auto orNull = [&](std::string_view text) {
    return report.builtinBios ? nlohmann::ordered_json(text) : nlohmann::ordered_json(nullptr);
  };
  return {{"builtin", orNull(report.builtinBios ? BiosKey(*report.builtinBios) : "")},
          {"source", orNull(BiosSourceKey(report.builtinSource))},
          {"stand_in", report.standInBios},
          {"blank", report.biosFill == BlankFill::Zeros    ? nlohmann::ordered_json("zeros")
                    : report.biosFill == BlankFill::Erased ? nlohmann::ordered_json("erased")
                                                           : nlohmann::ordered_json(nullptr)},
          {"sha256", report.biosSha256}};
}

// The facts only an image has, for a script.
void AddImageFields(const FileReport& report, nlohmann::ordered_json& file) {
  file["header_length"] = report.headerLength;
  file["payload_length"] = report.payloadLength;
  file["fill_is_zero"] = report.fillIsZero;
  file["relinks_identically"] = report.relinksIdentically;
  if (!report.relinksIdentically) file["relink_difference"] = WhyItDoesNotRelink(report);
  file["crc32"] = report.crc32;
  file["sha1"] = report.sha1;
  file["known_firmware"] = report.known
                               ? nlohmann::ordered_json{{"version", report.known->version},
                                                        {"region", report.known->region.empty()
                                                                       ? nlohmann::ordered_json(nullptr)
                                                                       : nlohmann::ordered_json(report.known->region)},
                                                        {"official", report.known->official},
                                                        {"name", report.known->name}}
                               : nlohmann::ordered_json(nullptr);
  file["fit_for_device"] = OrNull(report.fitForDevice);
  file["fitness"] = FitnessReason(report);
}

// The same facts for a script, the file's `path` as given first.
nlohmann::ordered_json JsonFile(const std::string& path, const FileReport& report) {
  nlohmann::ordered_json file = {
      {"path", path},
      {"kind", KindName(report.kind)},
      {"size", report.size < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(report.size)}};
  if (!report.sha256.empty()) file["sha256"] = report.sha256;
  if (report.kind == FileKind::Image || report.kind == FileKind::Bios) file["bios"] = BiosField(report);
  if (report.kind == FileKind::Image) AddImageFields(report, file);
  if (report.kind == FileKind::Gxb) {
    file["fits"] = report.gxbFits;
    file["empty"] = report.size == 0;
  }
  if (report.kind == FileKind::Other) {
    file["markers"] = report.markers;
    file["offered"] = report.offered;
  } else {
    file["sound"] = report.sound();
  }
  return file;
}

class InfoCommand final : public Command {
 public:
  void Define(Arguments& args) override {
    args.Value("FILE", path_,
               Tr("The file to look at, or - for standard input; at most 524,288 bytes of a file are read, and "
                  "524,289 of a stream, to tell one longer than an image"))
        .Required()
        .ValueText(TrIn("placeholder", "FILE"));
  }

  int Run(Output& output) override {
    // Its facts are all info prints: quiet, it would say nothing, which is no answer.
    if (output.quiet() && !output.json())
      throw UsageError{Tr("-q leaves info nothing to print: its facts are its output (--json gives them to a script)")};
    const InputFile input(output, path_, kWindowInput, true);
    FileReport report = InspectFile(input.path());
    if (input.longer()) report.size = -1;  // a stream that went on: how far is not known
    const Rows rows = TextRows(report);
    nlohmann::ordered_json file = JsonFile(path_, report);

    output.Line(path_);
    // The names stand in a column as wide as the longest of them in the language spoken needs.
    std::size_t width = 18;
    for (const auto& [key, value] : rows) width = std::max(width, Width(key) + 2);
    for (const auto& [key, value] : rows) output.Line(Row("  ", key, width, value, output.columns()));
    output.doc()["file"] = std::move(file);
    return output.Done();
  }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<Command> MakeInfo() { return std::make_unique<InfoCommand>(); }

}  // namespace flashwright::cli
