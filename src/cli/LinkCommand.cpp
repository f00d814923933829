// link GXB [--bios NAME|FILE] [-o IMAGE|-]
#include "cli/Command.h"
#include "language/Catalogue.h"

namespace flashwright::cli {
namespace {

// The first bytes of a bios file, to tell one of the project's stand-ins; nothing is said
// of a file that cannot be read here, which the link itself will report.
bool FileIsStandIn(const std::string& path) {
  try {
    // The first 512 bytes are enough for the check, so the file is not read in full here.
    return IsStandInBios(ReadWholeFile(path, 0x200).bytes);
  } catch (const IoFailure&) {
    return false;
  }
}

// The slot a link takes its bios from when none is named, as the window's first button.
constexpr BiosChoice kDefaultBios = BiosChoice::Stock157;

class LinkCommand final : public Command {
 public:
  void Define(Arguments& args) override {
    args.Value("GXB", gxb_, Tr("The gxb to put in the image (at most 491,516 bytes)"))
        .Required()
        .ValueText(TrIn("placeholder", "GXB"));
    args.Value("--bios", bios_,
               Format(Tr("{default} (the default), {others}, or a 32,768-byte bios file"),
                      {{"default", std::string(BiosKey(kDefaultBios))}, {"others", BuiltinBiosKeys(kDefaultBios)}}))
        .ValueText(TrIn("placeholder", "NAME|FILE"));
    args.Value("-o,--output", output_,
               Tr("The image to write (default: GXB less its extension, plus .bin); - for standard output"))
        .ValueText(TrIn("placeholder", "IMAGE"));
    args.Flag("-f,--force", force_, Tr("Replace an image that exists"));
    args.Flag("--allow-stand-in", allowStandIn_, Tr("Link with a stand-in bios, which boots no device"));
  }

  int Run(Output& output) override {
    const std::optional<BiosChoice> named = BiosChoiceFromKey(bios_);
    const bool custom = !named || *named == BiosChoice::CustomFile;
    const BiosChoice choice = custom ? BiosChoice::CustomFile : *named;
    const std::string customPath = custom ? bios_ : std::string();
    const std::string destination = output_.value_or(WithoutExtension(gxb_) + ".bin");
    const bool toStandardOutput = destination == "-";
    output.doc()["gxb"] = gxb_;

    FileStatus status;
    const int found = custom && !customPath.empty() ? CurrentDisk().Stat(customPath, status, false) : 0;
    if (found == -codes::FileNotFound || found == -codes::PathNotFound)
      // TRANSLATORS: {file} is what the user gave --bios; {slots} the list of slots, "stock157, monitor04,
      // european-first, european-blu".
      throw UsageError{Format(Tr("--bios {file}: neither a built-in bios ({slots}) nor a file that exists"),
                              {{"file", customPath}, {"slots", BuiltinBiosKeys()}})};
    // A FIFO is read once, into a copy, before anything looks at it.
    const InputFile gxb(output, gxb_, kWholeInput);
    std::optional<InputFile> customInput;
    if (!customPath.empty()) customInput.emplace(output, customPath, kWholeInput);
    const std::string customRead = customInput ? customInput->path() : customPath;
    const bool standIn = custom ? !customPath.empty() && FileIsStandIn(customRead) : BiosIsStandIn(choice);
    TellBios(output, choice, customPath, standIn);

    // The command line's own refusals come where the window asks its questions: once the
    // operation has checked its inputs, before anything is read or written.
    std::optional<int> refused;
    std::optional<PrivateFolder> folder;
    const auto choose = [&]() -> std::optional<std::string> {
      if (const std::optional<int> refusal = Refusal(output, standIn, custom, destination)) {
        refused = refusal;
        return std::nullopt;
      }
      if (!toStandardOutput) return destination;
      // An image on its way to standard output is made in a folder of its own first.
      output.LinesToErrors();
      folder.emplace("stdout");
      return JoinPath(folder->path(), "image.bin");
    };
    const OperationOutcome outcome = LinkFirmware(choice, customRead, gxb.path(), choose, ExistingWith(force_));
    if (refused) return *refused;
    if (!outcome) return output.Refuse(CliOutcome::Error, Tr("nothing was linked"));
    if (outcome->kind != OutcomeKind::Done) return output.Refuse(*outcome);

    WarnOfImage(output, *outcome, standIn);
    const std::string written = outcome->files.front().path;
    if (toStandardOutput)
      WriteStandardOutput(ReadWholeFile(written, static_cast<std::size_t>(FirmwareImageSize)).bytes);
    output.Wrote(toStandardOutput ? "-" : destination, FirmwareImageSize, written);
    return output.Done();
  }

 private:
  // Which bios the image takes, in the document: the file --bios named, or the slot with where
  // its bytes come from; a slot warns of each file it passed over.
  void TellBios(Output& output, BiosChoice choice, const std::string& customPath, bool standIn) const {
    if (choice == BiosChoice::CustomFile) {
      output.doc()["bios"] = {{"file", customPath}, {"stand_in", standIn}};
      return;
    }
    const BiosSlot& slot = BiosSlotOf(choice);
    for (const IgnoredBiosFile& ignored : slot.ignored)
      // TRANSLATORS: {slot} is a bios slot's name; {file} a file it passed over, "PATH (100 bytes, not 32,768)";
      // {rule} the size a bios file must have.
      output.Warn(Format(Tr("{slot}: passed over {file}: {rule}"),
                         {{"slot", bios_}, {"file", PassedOver(ignored)}, {"rule", SizeRule(FileRole::Bios)}}));
    output.doc()["bios"] = {
        {"builtin", bios_},
        {"source", BiosSourceKey(slot.source)},
        {"path", slot.path.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(slot.path)},
        {"stand_in", standIn}};
  }

  // Why the command line will not write the image, asked once the operation has checked its
  // inputs: a stand-in bios not allowed, or a terminal to write to; its exit code, having said
  // so. An image for standard output with --json is wrong usage.
  std::optional<int> Refusal(Output& output, bool standIn, bool custom, const std::string& destination) const {
    if (standIn && !custom && !allowStandIn_)
      return output.Refuse(CliOutcome::StandInBios,
                           // TRANSLATORS: {slot} is a bios slot's name, "stock157".
                           Format(Tr("the bios {slot} is a stand-in built into the program, which boots no device and "
                                     "runs only in an emulator; give a bios file with --bios FILE, put your own in "
                                     "place (see 'flashwright-cli bios'), or give --allow-stand-in to link anyway"),
                                  {{"slot", bios_}}));
    // A stand-in is one whether it comes from a slot or from a file.
    if (standIn && custom && !allowStandIn_)
      return output.Refuse(
          CliOutcome::StandInBios,
          // TRANSLATORS: {file} is a path.
          Format(Tr("{file} holds a stand-in bios of Flashwright's own, which boots no device and runs only in an "
                    "emulator; give a bios dumped from your own GP32, or give --allow-stand-in to link anyway"),
                 {{"file", bios_}}));
    if (destination != "-") {
      if (!IsTerminalPath(destination)) return std::nullopt;
      return output.Refuse(
          CliOutcome::Terminal,
          // TRANSLATORS: {file} is a path.
          Format(Tr("{file} is a terminal; send the image to a file or a pipe"), {{"file", destination}}));
    }
    if (output.json()) throw UsageError{Tr("-o - writes the image to standard output, which --json needs for itself")};
    if (CurrentDisk().IsTerminal(CurrentDisk().StandardStream(1)))
      return output.Refuse(CliOutcome::Terminal,
                           Tr("standard output is a terminal; send the image to a file or a pipe"));
    return std::nullopt;
  }

  // What the image made will not do, in warnings: boot a device with a stand-in bios or a blank
  // input, or give its gxb back whole from a split where the gxb ends in zeros.
  void WarnOfImage(Output& output, const OutcomeBox& done, bool standIn) const {
    if (standIn)
      output.Warn(
          // TRANSLATORS: {slot} is a bios slot's name, "stock157".
          Format(Tr("the image holds the stand-in bios {slot}, which boots no device and runs only in an emulator"),
                 {{"slot", bios_}}));
    for (const std::string& blank : BlankInputs(done)) output.Warn(blank);
    for (const FileFact& file : done.files) {
      if (file.role != FileRole::Gxb || file.trailingZeros == 0) continue;
      // TRANSLATORS: {gxb} is a path; {zeros} a size, "3 bytes".
      output.Warn(Format(Tr("{gxb} ends in {zeros} of zeros, which a split of the image leaves out: it gives the gxb "
                            "back {zeros} shorter, and info says the image does not give back the same bytes"),
                         {{"gxb", gxb_}, {"zeros", ByteCount(file.trailingZeros)}}));
    }
  }

  std::string gxb_;
  std::string bios_ = std::string(BiosKey(kDefaultBios));
  std::optional<std::string> output_;
  bool force_ = false;
  bool allowStandIn_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeLink() { return std::make_unique<LinkCommand>(); }

}  // namespace flashwright::cli
