// bios list | bios import SLOT FILE [--force] | bios remove SLOT
#include <algorithm>

#include "cli/Command.h"
#include "firmware/Words.h"
#include "info/Inspect.h"
#include "language/Catalogue.h"

namespace flashwright::cli {
namespace {

BiosChoice SlotNamed(const std::string& name) {
  const std::optional<BiosChoice> choice = BiosChoiceFromKey(name);
  if (!choice || *choice == BiosChoice::CustomFile)
    // TRANSLATORS: {name} is what the user typed; {slots} the list of slots, "stock157, monitor04, european-first,
    // european-blu".
    throw UsageError{Format(Tr("'{name}' is not a bios slot; the slots are {slots}"),
                            {{"name", name}, {"slots", BuiltinBiosKeys()}})};
  return *choice;
}

class BiosCommand final : public Command {
 public:
  void Define(Arguments& args) override {
    list_ = args.Subcommand("list", Tr("Each slot: where its bytes come from, SHA-256, stand-in or not"));
    import_ = args.Subcommand("import", Tr("Put a bios of yours in a slot: a 32,768-byte bios file, or an image"));
    const std::string slots = Format(Tr("One of {slots}"), {{"slots", BuiltinBiosKeys()}});
    import_.Value("SLOT", slot_, slots).Required().ValueText(TrIn("placeholder", "SLOT"));
    import_.Value("FILE", file_, Tr("A bios file, or a 524,288-byte image whose first 32,768 bytes are taken"))
        .Required()
        .ValueText(TrIn("placeholder", "FILE"));
    import_.Flag("-f,--force", force_, Tr("Replace a file of yours already in the slot; import a blank bios"));
    remove_ = args.Subcommand("remove", Tr("Take your file out of a slot"));
    remove_.Value("SLOT", slot_, slots).Required().ValueText(TrIn("placeholder", "SLOT"));
    for (Arguments* sub : {&list_, &import_, &remove_}) sub->Footer(BiosFoldersInWords());
  }

  int Run(Output& output) override {
    if (list_.Given()) return List(output);
    if (import_.Given()) return Import(output);
    // No test is needed here: the parser insists on exactly one subcommand, so when it is neither
    // list nor import it is remove.
    return Remove(output);
  }

 private:
  int List(Output& output) {
    output.doc()["action"] = "list";
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (BiosChoice choice : kBuiltinBiosChoices) {
      const BiosSlot& slot = BiosSlotOf(choice);
      const std::string sha256 = Sha256Hex(BiosImage(choice));
      const bool standIn = BiosIsStandIn(choice);
      // TRANSLATORS: {slot} is a bios slot's name ("stock157"), {caption} the window's name for it.
      output.Line(Format(Tr("{slot}: {caption}"),
                         {{"slot", std::string(BiosKey(choice))}, {"caption", std::string(BiosCaption(choice))}}));
      // "  from      ": the names in a column as wide as the longest of them in the language spoken
      // needs, 10 at least, each value in the column beside them.
      const std::size_t width =
          std::max({std::size_t{10}, Width(Tr("from")) + 2, Width(Tr("sha-256")) + 2, Width(Tr("stand-in")) + 2});
      const auto row = [&](const char* name, const std::string& value) {
        output.Line(Row("  ", name, width, value, output.columns()));
      };
      row(Tr("from"), slot.source == BiosSource::File ? slot.path : BiosSourceText(choice));
      row(Tr("sha-256"), sha256);
      row(Tr("stand-in"), standIn ? Tr("yes: it boots no device and runs only in an emulator") : Tr("no"));
      // A row of the slot's, indented as the rows above it.
      for (const IgnoredBiosFile& file : slot.ignored)
        output.Line("  " + Format(Tr("passed over {file}"), {{"file", PassedOver(file)}}));
      slots.push_back(SlotDocument(choice, sha256));
    }
    const std::string folder = UserBiosFolder();
    // TRANSLATORS: {folder} is a path; SLOT stands for a slot's name, as the help's placeholder says it.
    output.Line(Format(Tr("Your own files go in {folder} as SLOT.bin (see 'flashwright-cli bios import')."),
                       {{"folder", folder.empty() ? std::string("$XDG_DATA_HOME/flashwright/bios") : folder}}));
    output.doc()["slots"] = std::move(slots);
    output.doc()["folders"] = BiosSearchFolders();
    return output.Done();
  }

  int Import(Output& output) {
    const BiosChoice choice = SlotNamed(slot_);
    output.doc()["action"] = "import";
    output.doc()["slot"] = slot_;
    const std::string folder = UserBiosFolder();
    if (folder.empty()) return output.Refuse(CliOutcome::NoFolder, NoUserBiosFolder());
    const std::string destination = JoinPath(folder, BiosFileName(choice));

    const InputFile input(output, file_, kWholeInput);
    const FileBytes in = ReadWholeFile(input.path(), static_cast<std::size_t>(FirmwareImageSize));
    if (in.size != BiosAreaSize && in.size != FirmwareImageSize)
      return output.Refuse(Outcome(OutcomeKind::BadSize, {{.role = FileRole::Dump, .path = file_, .size = in.size}}));
    if (in.bytes.size() != static_cast<std::size_t>(in.size)) throw IoFailure(EndOfFileCode, file_, IoStep::Read);
    const std::span<const std::uint8_t> area = std::span(in.bytes).first(BiosAreaSize);
    if (IsStandInBios(area))
      return output.Refuse(
          CliOutcome::StandInBios,
          // TRANSLATORS: {file} is a path; {fill} what the bios is made of: "all zero bytes".
          Format(Tr("{file} holds a stand-in bios of Flashwright's own, which boots no device and runs "
                    "only in an emulator; import a bios dumped from your own GP32"),
                 {{"file", file_}}));
    if (const BlankFill fill = BlankFillOf(area); fill != BlankFill::None && !force_)
      return output.Refuse(
          CliOutcome::BlankBios,
          Format(in.size == FirmwareImageSize
                     // TRANSLATORS: {file} is a path; {fill} what the bios is made of: "all zero bytes".
                     ? Tr("{file}'s bios is {fill}, which starts no device; give --force to import it all the same")
                     // TRANSLATORS: {file} is a path; {fill} what the bios is made of: "all zero bytes".
                     : Tr("{file} is {fill}, which starts no device; give --force to import it all the same"),
                 {{"file", file_}, {"fill", BlankWords(fill)}}));
    std::optional<KnownFirmware> known;
    if (in.size == FirmwareImageSize) known = FindKnownFirmware(Sha1Hex(in.bytes));
    output.doc()["known_firmware"] = known ? nlohmann::ordered_json(known->name) : nlohmann::ordered_json(nullptr);
    if (StagedFile(destination, ExistingWith(force_)).Refused())
      return output.Refuse(Outcome(OutcomeKind::DestinationExists, {{.role = FileRole::Bios, .path = destination}}));

    MakeFolders(folder);
    WriteWholeFile(destination, area, ExistingWith(force_));
    if (in.size == FirmwareImageSize)
      output.Line(
          // TRANSLATORS: {file} is a path; {name} a published firmware's name, "official firmware 1.5.7 English".
          known ? Format(Tr("{file} is the {name}; its bios is taken"),
                         {{"file", file_}, {"name", KnownFirmwareName(*known)}})
                // TRANSLATORS: {file} is a path; {size} is "32,768 bytes".
                : Format(Tr("{file} is not one of the published images the program knows; its first {size} are taken"),
                         {{"file", file_}, {"size", ByteCount(BiosAreaSize)}}));
    output.Wrote(destination, BiosAreaSize, destination);
    // TRANSLATORS: {slot} is a bios slot's name, "stock157"; {file} a path.
    output.Line(Format(Tr("{slot} now holds your bios: link --bios {slot} and the window use it"), {{"slot", slot_}}));
    return output.Done();
  }

  int Remove(Output& output) {
    const BiosChoice choice = SlotNamed(slot_);
    output.doc()["action"] = "remove";
    output.doc()["slot"] = slot_;
    const std::string folder = UserBiosFolder();
    const std::string path = folder.empty() ? std::string() : JoinPath(folder, BiosFileName(choice));
    FileStatus status;
    if (path.empty() || CurrentDisk().Stat(path, status, false) != 0)
      return output.Refuse(
          CliOutcome::NoFile,
          // TRANSLATORS: {slot} is a bios slot's name, "stock157"; {file} a path.
          path.empty() ? Format(Tr("no file of yours fills {slot}"), {{"slot", slot_}})
                       // TRANSLATORS: {slot} is a bios slot's name, "stock157"; {file} a path.
                       : Format(Tr("no file of yours fills {slot} ({file})"), {{"slot", slot_}, {"file", path}}));
    if (const int removed = CurrentDisk().Remove(path); removed != 0) throw FailedStep(-removed, path, IoStep::Unknown);
    output.doc()["removed"] = path;
    // TRANSLATORS: {file} is a path.
    output.Line(Format(Tr("removed {file}"), {{"file", path}}));
    output.Line(SlotLine(choice));
    return output.Done();
  }

  Arguments list_, import_, remove_;
  std::string slot_, file_;
  bool force_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeBios() { return std::make_unique<BiosCommand>(); }

}  // namespace flashwright::cli
