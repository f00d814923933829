#include <string>

#include "cli/Command.h"
#include "firmware/Words.h"

namespace flashwright::cli {

namespace {

const CommandEntry kCommands[] = {
    {"split", N_("Split a firmware image into its bios and its gxb"),
     N_("Examples:\n"
        "  flashwright-cli split fw.bin        writes fw.bios.bin and fw.gxb beside it\n"
        "  flashwright-cli split fw.bin --bios b.bin --gxb game.gxb --force"),
     MakeSplit},
    {"link", N_("Link a gxb and a bios into a firmware image"),
     N_("Examples:\n"
        "  flashwright-cli link game.gxb --bios my-bios.bin -o fw.bin\n"
        "  flashwright-cli link game.gxb --bios stock157 --allow-stand-in\n"
        "  flashwright-cli link game.gxb --bios my-bios.bin -o - > fw.bin"),
     MakeLink},
    {"scan", N_("List the firmware markers of a multi-firmware file"),
     N_("A block starts 30 bytes before its marker \"E D ? ? E D\"; its length is the\n"
        "24-bit little-endian number at block offset 20 (offsets 20 to 22), counted from\n"
        "the block's start. A block is offered for extraction only when it lies wholly\n"
        "inside the first 524,288 bytes of the file.\n\n"
        "Examples:\n"
        "  flashwright-cli scan multi.bin\n"
        "  cat multi.bin | flashwright-cli scan -"),
     MakeScan},
    {"extract", N_("Write the blocks of a multi-firmware file to files"),
     N_("Examples:\n"
        "  flashwright-cli extract multi.bin   writes multi-1.gxb, multi-2.gxb, ...\n"
        "  flashwright-cli extract multi.bin -d out --only 1,3 --name 'game-{n}.gxb'"),
     MakeExtract},
    {"info", N_("Tell what a file is: its kind, its bios, whether it suits a device"),
     N_("Examples:\n"
        "  flashwright-cli info fw.bin\n"
        "  flashwright-cli info fw.bin --json\n"
        "  cat fw.bin | flashwright-cli info -"),
     MakeInfo},
    {"bios", N_("List, import or remove your own bios files"),
     N_("Examples:\n"
        "  flashwright-cli bios list\n"
        "  flashwright-cli bios import stock157 my-fw.bin   takes its first 32,768 bytes\n"
        "  flashwright-cli bios remove stock157"),
     MakeBios},
    {"emulate", N_("Run an image in MAME's GP32 emulator"),
     N_("An image that runs in the emulator is no proof that it suits a device.\n\n"
        "Examples:\n"
        "  flashwright-cli emulate fw.bin                       opens MAME's window\n"
        "  flashwright-cli emulate fw.bin --snapshot screen.png --seconds 3"),
     MakeEmulate},
};

}  // namespace

std::span<const CommandEntry> Commands() { return kCommands; }

std::string CommandNames() {
  std::string names;
  for (const CommandEntry& entry : kCommands)
    names += (names.empty() ? "" : TrIn("list separator", ", ")) + std::string(entry.name);
  return names;
}

void RequireReadable(const std::string& path) {
  if (std::optional<IoFailure> failure = ReadFailure(path)) throw *failure;
}

// Every failure along the way answers false, so a path that is missing or cannot be opened counts
// as no terminal. The type is checked before opening, which keeps a FIFO from being opened here
// and waiting for its other end.
bool IsTerminalPath(const std::string& path) {
  DiskInterface& disk = CurrentDisk();
  FileStatus status;
  if (disk.Stat(path, status, true) != 0 || status.type != FileType::Device) return false;
  const int fd = disk.OpenInPlace(path);
  if (fd < 0) return false;
  const bool terminal = disk.IsTerminal(fd);
  disk.Close(fd);
  return terminal;
}

std::string SlotLine(BiosChoice choice) {
  const BiosSlot& slot = BiosSlotOf(choice);
  std::string passed;
  for (const IgnoredBiosFile& ignored : slot.ignored) {
    // TRANSLATORS: between two files a bios slot passed over: "passed over A; passed over B".
    if (!passed.empty()) passed += TrIn("between files passed over", "; ");
    // TRANSLATORS: a file a bios slot passed over: its path, its size and the size a bios has,
    // "/home/me/stock157.bin (100 bytes, not 32,768)".
    passed += Format(Tr("passed over {file}"), {{"file", PassedOver(ignored)}});
  }
  const std::initializer_list<Place> places = {
      {"slot", std::string(BiosKey(choice))}, {"source", BiosSourceText(choice)}, {"passed", passed}};
  return Format(
      passed.empty()
          // TRANSLATORS: {slot} is a bios slot's name ("stock157"), {source} where its bytes come from ("built into the
          // program", "from PATH").
          ? Tr("{slot}: {source}")
          :
          // TRANSLATORS: {slot} is a bios slot's name ("stock157"), {source} where its bytes come from ("built into the
          // program"); {passed} the files it passed over, each "passed over FILE (100 bytes, not 32,768)".
          Tr("{slot}: {source}; {passed}"),
      places);
}

nlohmann::ordered_json SlotDocument(BiosChoice choice, const std::optional<std::string>& sha256) {
  const BiosSlot& slot = BiosSlotOf(choice);
  nlohmann::ordered_json ignored = nlohmann::ordered_json::array();
  for (const IgnoredBiosFile& file : slot.ignored)
    ignored.push_back({{"path", file.path},
                       {"size", file.size < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(file.size)}});
  nlohmann::ordered_json document = {
      {"name", BiosKey(choice)},
      {"caption", BiosCaption(choice)},
      {"source", BiosSourceKey(slot.source)},
      {"path", slot.source == BiosSource::File ? nlohmann::ordered_json(slot.path) : nlohmann::ordered_json(nullptr)}};
  if (sha256) document["sha256"] = *sha256;
  document["stand_in"] = BiosIsStandIn(choice);
  document["ignored"] = std::move(ignored);
  return document;
}

InputFile::InputFile(Output& output, const std::string& given, std::size_t limit, bool dashIsStandardInput)
    : path_(given) {
  FileStatus status;
  const bool stream = (dashIsStandardInput && given == "-") ||
                      (CurrentDisk().Stat(given, status, true) == 0 && status.type == FileType::Fifo);
  if (!stream) return;
  // Every byte read is kept, the one past what the command looks at too: a stream that goes
  // on past an image's size is another file than an image.
  const std::vector<std::uint8_t> bytes = ReadStream(given, limit);
  longer_ = bytes.size() == limit;
  folder_.emplace("input");
  path_ = JoinPath(folder_->path(), "input");
  WriteWholeFile(path_, bytes);
  output.ShowAs(path_, given);
}

}  // namespace flashwright::cli
