// split IMAGE [--bios FILE] [--gxb FILE]
#include "cli/Command.h"

namespace flashwright::cli {
namespace {

// Splits one firmware image into a bios file and a gxb file. Define binds the command line to the
// fields, and Run then reads them, so parsing has to come between the two. SplitFirmware does the
// work, and its outcome is either passed on as a refusal or reported file by file.
class SplitCommand final : public Command {
 public:
  void Define(Arguments& args) override {
    args.Value("IMAGE", image_, Tr("The firmware image to split (524,288 bytes)"))
        .Required()
        .ValueText(TrIn("placeholder", "IMAGE"));
    args.Value("--bios", bios_, Tr("The bios file to write (default: IMAGE less its extension, plus .bios.bin)"))
        .ValueText(TrIn("placeholder", "FILE"));
    args.Value("--gxb", gxb_, Tr("The gxb file to write (default: IMAGE less its extension, plus .gxb)"))
        .ValueText(TrIn("placeholder", "FILE"));
    args.Flag("-f,--force", force_, Tr("Replace files that exist"));
  }

  int Run(Output& output) override {
    // An empty optional means the option was not given. The default comes from the name the user
    // typed, not from image.path(), which for a FIFO is a copy in a private folder.
    if (!bios_) bios_ = WithoutExtension(image_) + ".bios.bin";
    if (!gxb_) gxb_ = WithoutExtension(image_) + ".gxb";
    output.doc()["image"] = image_;
    const InputFile image(output, image_, kWholeInput);
    const OperationOutcome outcome = SplitFirmware(image.path(), *bios_, *gxb_, ExistingWith(force_));
    if (outcome->kind != OutcomeKind::Done) return output.Refuse(*outcome);
    // The zero bytes after the payload are fill, up to the length the header gives.
    for (const FileFact& file : outcome->files)
      if (file.role != FileRole::Image) output.Wrote(file.path, file.size, file.path, file.trailingZeros);
    return output.Done();
  }

 private:
  std::string image_;
  std::optional<std::string> bios_, gxb_;
  bool force_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeSplit() { return std::make_unique<SplitCommand>(); }

}  // namespace flashwright::cli
