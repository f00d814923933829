// emulate IMAGE [--snapshot FILE.png] [--seconds N]
#include <cstdlib>
#include <vector>

#include "cli/Command.h"
#include "cli/Emulator.h"
#include "firmware/ByteFile.h"
#include "firmware/Inspect.h"
#include "firmware/Layout.h"
#include "firmware/StagedFile.h"
#include "firmware/Words.h"

namespace flashwright::cli {
namespace {

constexpr const char* kNoProof =
    "an image that runs in the emulator is no proof that it suits a device: the emulator sets up no memory, "
    "clock or watchdog, which a device's bios must";

class EmulateCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    app.add_option("IMAGE", image_, "The firmware image to run (524,288 bytes); it is never changed")->required();
    app.add_option("--snapshot", snapshot_, "Run without a window and save the screen as a 320 x 240 PNG");
    app.add_option("--seconds", seconds_, "With --snapshot: the machine's seconds to run first (default 2)");
    app.add_flag("-f,--force", force_, "Replace a snapshot file that exists");
  }

  int Run(Output& output) override {
    output.doc()["image"] = image_;
    if (!(seconds_ > 0 && seconds_ <= 600)) throw UsageError{"--seconds takes a number of seconds above 0, at most 600"};
    if (image_.empty() || (snapshot_ && snapshot_->empty()))
      return output.Refuse(OutcomeKindName(OutcomeKind::EmptyPath), "a path is empty");
    {
      ByteFile in = ByteFile::OpenForReading(image_);
      const std::int64_t size = in.Size();
      in.Close();
      if (size != FirmwareImageSize)
        return output.Refuse(OutcomeKindName(OutcomeKind::BadSize),
                             ExplainOutcome(Outcome(OutcomeKind::BadSize, {{FileRole::Image, image_, size, 0}})));
    }
    const char* path = std::getenv("PATH");
    const std::optional<std::string> mame = FindMame(path != nullptr ? path : "");
    if (!mame)
      return output.Refuse("no-emulator", "MAME is not installed: install the Debian package mame "
                                          "(sudo apt-get install mame) to run an image in the emulator");
    output.doc()["emulator"] = *mame;

    if (!snapshot_) {
      const char* x11 = std::getenv("DISPLAY");
      const char* wayland = std::getenv("WAYLAND_DISPLAY");
      if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0'))
        return output.Refuse("no-display", "there is no display for MAME's window; give --snapshot FILE.png to "
                                           "run the image without one");
      if (output.json()) throw UsageError{"--json needs --snapshot: MAME's window tells a script nothing"};
      const EmulatorFolder folder(image_);
      output.Line("MAME's window opens with " + image_ + " as the GP32's firmware; press Esc in it to quit.");
      output.Line("Note: " + std::string(kNoProof) + ".");
      folder.RunInWindow(*mame);
      return output.Done();
    }

    if (SameFile(*snapshot_, image_))
      return output.Refuse(OutcomeKindName(OutcomeKind::DestinationIsInput),
                           "the snapshot would replace the image: " + *snapshot_);
    if (!force_ && WouldReplace(*snapshot_)) return output.Refuse("exists", ExistsText(*snapshot_));
    const EmulatorFolder folder(image_);
    const EmulatorRun run = folder.RunHeadless(*mame, seconds_);
    if (!run.finished) {
      std::string last = run.log;
      while (!last.empty() && (last.back() == '\n' || last.back() == '\r')) last.pop_back();
      last = last.substr(last.rfind('\n') == std::string::npos ? 0 : last.rfind('\n') + 1);
      return output.Refuse("emulator-failed", "MAME took no snapshot" + (last.empty() ? "" : ": " + last));
    }

    ByteFile png = ByteFile::OpenForReading(run.snapshotPath);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(png.Size()));
    const auto read = png.ReadUpTo(bytes);
    png.Close();
    if (read.count < bytes.size()) throw IoFailure(read.failure, run.snapshotPath, IoStep::Read);
    StagedFile out(*snapshot_);
    out.Open().WriteAll(bytes);
    out.Close();
    out.Commit();

    // A PNG's width and height stand big-endian in its header chunk, from byte 16.
    const auto word = [&](std::size_t at) {
      return bytes.size() < at + 4 ? 0u
                                   : static_cast<unsigned>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
                                                           bytes[at + 3]);
    };
    output.doc()["seconds"] = seconds_;
    output.doc()["snapshot"] = {{"path", *snapshot_},
                                {"width", word(16)},
                                {"height", word(20)},
                                {"size", bytes.size()},
                                {"sha256", Sha256Hex(bytes)}};
    output.doc()["note"] = kNoProof;
    output.Wrote(*snapshot_, static_cast<std::int64_t>(bytes.size()), *snapshot_);
    output.Line("the screen after " + Seconds() + " of the machine's time, " + std::to_string(word(16)) + " x " +
                std::to_string(word(20)));
    output.Warn(kNoProof);
    return output.Done();
  }

 private:
  std::string Seconds() const {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds_);
    return std::string(text) + (seconds_ == 1 ? " second" : " seconds");
  }

  std::string image_;
  std::optional<std::string> snapshot_;
  double seconds_ = 2;
  bool force_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeEmulate() { return std::make_unique<EmulateCommand>(); }

}  // namespace flashwright::cli
