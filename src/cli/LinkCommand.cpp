// link GXB [--bios NAME|FILE] [-o IMAGE]
#include "cli/Command.h"
#include "cli/Staging.h"
#include "firmware/Layout.h"
#include "firmware/Operations.h"

namespace flashwright::cli {
namespace {

class LinkCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    app.add_option("GXB", gxb_, "The gxb to put in the image (at most 491,516 bytes)")->required();
    app.add_option("--bios", bios_,
                   "stock157, monitor04, european-first, european-blu (built in), or a 32,768-byte bios file")
        ->capture_default_str();
    app.add_option("-o,--output", output_, "The image to write (default: GXB less its extension, plus .bin)");
    app.add_flag("-f,--force", force_, "Replace an image that exists");
    app.add_flag("--allow-stand-in", allowStandIn_,
                 "Link with a built-in bios even when the build carries stand-ins, which boot no device");
  }

  int Run(Output& output) override {
    const std::optional<BiosChoice> builtIn = BiosChoiceFromKey(bios_);
    const BiosChoice choice = builtIn && *builtIn != BiosChoice::CustomFile ? *builtIn : BiosChoice::CustomFile;
    const bool custom = choice == BiosChoice::CustomFile;
    const std::string customPath = custom ? bios_ : std::string();
    const std::string destination = output_.value_or(WithoutExtension(gxb_) + ".bin");
    output.doc()["gxb"] = gxb_;
    output.doc()["bios"] = custom ? nlohmann::ordered_json{{"file", customPath}} : nlohmann::ordered_json{{"builtin", bios_}};

    if (gxb_.empty() || (custom && customPath.empty()) || destination.empty())
      return output.Refuse(OutcomeKindName(OutcomeKind::EmptyPath), "a path is empty");
    if (!custom && BuiltinBiosAreStandIns()) {
      if (!allowStandIn_)
        return output.Refuse("stand-in-bios", "this build carries stand-in bios images, and a firmware linked with " +
                                                  bios_ +
                                                  " would boot no device; give a bios file with --bios FILE, or "
                                                  "--allow-stand-in to link anyway");
      output.Warn("the image holds the stand-in bios " + bios_ + " and will not boot a device");
    }
    if (SameFile(destination, gxb_) || (custom && SameFile(destination, customPath)))
      return output.Refuse(OutcomeKindName(OutcomeKind::DestinationIsInput),
                           "the image would replace an input: " + destination);
    if (!force_ && Exists(destination)) return output.Refuse("exists", ExistsText(destination));

    StagedFile image(destination);
    OperationOutcome outcome;
    try {
      outcome = LinkFirmware(choice, customPath, gxb_, [&] { return std::optional<std::string>(image.WritePath()); });
    } catch (const IoFailure& failure) {
      throw IoFailure(failure.code(), DestinationOf(failure.path(), {&image}), failure.step());
    }
    if (outcome && outcome->kind == OutcomeKind::BadGxbOrBios)
      return output.Refuse(OutcomeKindName(outcome->kind),
                           "the gxb holds " + SizeText(gxb_) + " (at most " + Thousands(MaxPayloadSize) + ")" +
                               (custom ? " and the bios file " + SizeText(customPath) + " (exactly " +
                                             Thousands(BiosAreaSize) + ")"
                                       : std::string()));
    if (!outcome || outcome->kind != OutcomeKind::Done)
      return output.Refuse(OutcomeKindName(outcome ? outcome->kind : OutcomeKind::EmptyPath),
                           outcome ? outcome->text : "nothing was linked");
    image.Commit();
    output.Wrote(destination);
    return output.Done();
  }

 private:
  std::string gxb_;
  std::string bios_ = std::string(BiosKey(BiosChoice::Stock157));
  std::optional<std::string> output_;
  bool force_ = false;
  bool allowStandIn_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeLink() { return std::make_unique<LinkCommand>(); }

}  // namespace flashwright::cli
