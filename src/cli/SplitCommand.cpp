// split IMAGE [--bios FILE] [--gxb FILE]
#include "cli/Command.h"
#include "cli/Staging.h"
#include "firmware/Layout.h"
#include "firmware/Operations.h"

namespace flashwright::cli {
namespace {

class SplitCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    app.add_option("IMAGE", image_, "The firmware image to split (524,288 bytes)")->required();
    app.add_option("--bios", bios_, "The bios file to write (default: IMAGE less its extension, plus .bios.bin)");
    app.add_option("--gxb", gxb_, "The gxb file to write (default: IMAGE less its extension, plus .gxb)");
    app.add_flag("-f,--force", force_, "Replace destinations that exist");
  }

  int Run(Output& output) override {
    if (!bios_) bios_ = WithoutExtension(image_) + ".bios.bin";
    if (!gxb_) gxb_ = WithoutExtension(image_) + ".gxb";
    output.doc()["image"] = image_;
    if (image_.empty() || bios_->empty() || gxb_->empty())
      return output.Refuse(OutcomeKindName(OutcomeKind::EmptyPath), "a path is empty");
    if (SameFile(*bios_, image_) || SameFile(*gxb_, image_))
      return output.Refuse(OutcomeKindName(OutcomeKind::DestinationIsInput),
                           "a destination is the image itself: " + (SameFile(*bios_, image_) ? *bios_ : *gxb_));
    if (SameFile(*bios_, *gxb_))
      return output.Refuse(OutcomeKindName(OutcomeKind::SameDestinations),
                           "both destinations name one file: " + *bios_);
    for (const std::string* destination : {&*bios_, &*gxb_})
      if (!force_ && Exists(*destination)) return output.Refuse("exists", ExistsText(*destination));

    StagedFile bios(*bios_), gxb(*gxb_);
    OperationOutcome outcome;
    try {
      outcome = SplitFirmware(image_, bios.WritePath(), gxb.WritePath());
    } catch (const IoFailure& failure) {
      throw IoFailure(failure.code(), DestinationOf(failure.path(), {&bios, &gxb}), failure.step());
    }
    if (outcome->kind == OutcomeKind::BadSize)
      return output.Refuse(OutcomeKindName(outcome->kind), image_ + ": holds " + SizeText(image_) +
                                                               "; a firmware image holds exactly " +
                                                               Thousands(FirmwareImageSize) + " bytes");
    if (outcome->kind != OutcomeKind::Done) return output.Refuse(OutcomeKindName(outcome->kind), outcome->text);
    bios.Commit();
    gxb.Commit();
    output.Wrote(*bios_);
    output.Wrote(*gxb_);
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
