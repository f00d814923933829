// emulate IMAGE [--snapshot FILE.png] [--seconds N]
#include <cctype>
#include <cstdio>
#include <vector>

#include "cli/Command.h"
#include "emulator/Emulator.h"
#include "emulator/Programs.h"
#include "info/Inspect.h"
#include "language/Catalogue.h"
#include "language/Language.h"

namespace flashwright::cli {
namespace {

constexpr const char* kNoProof =
    N_("an image that runs in the emulator is no proof that it suits a device: the emulator sets up no memory, "
       "clock or watchdog, which a device's bios must");

// Compares the last four characters in lower case, so "SHOT.PNG" passes and "shot.jpg" does not. A
// shorter path has to leave first: size() - 4 would wrap round and substr would throw.
bool EndsInPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  // tolower is undefined for negative values other than EOF, and the bytes of an accented name can
  // be negative as plain char; hence the cast.
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".png";
}

// Why MAME took no snapshot, as far as it said: its last line, or that it said nothing.
std::string NoSnapshot(const emulator::EmulatorRun& run) {
  const std::string last = emulator::LastLine(run.log);
  if (last.empty())
    // TRANSLATORS: {status} is the exit status MAME ended with.
    return Format(Tr("MAME took no snapshot; it printed nothing and ended with status {status}"),
                  {{"status", std::to_string(run.status)}});
  // TRANSLATORS: {line} is the last line MAME printed, in English.
  return Format(Tr("MAME took no snapshot: {line}"), {{"line", last}});
}

// Why MAME's window cannot be shown, and how to run the image without it.
std::string NoDisplayForMame(const emulator::DisplayProblem& problem) {
  switch (problem.kind) {
    case emulator::DisplayProblem::None:
      return Tr("there is no display for MAME's window; give --snapshot FILE.png to run the image without one");
    case emulator::DisplayProblem::WaylandUnreachable:
      // TRANSLATORS: {display} is the name of a Wayland display, "wayland-0".
      return Format(Tr("the Wayland display {display} cannot be reached for MAME's window; give --snapshot FILE.png "
                       "to run the image without one"),
                    {{"display", problem.display}});
    case emulator::DisplayProblem::CannotOpen:
      break;
  }
  // TRANSLATORS: {display} is the name of an X display, ":0".
  return Format(Tr("the display {display} cannot be opened for MAME's window; give --snapshot FILE.png to run the "
                   "image without one"),
                {{"display", problem.display}});
}

class EmulateCommand final : public Command {
 public:
  void Define(Arguments& args) override {
    args.Value("IMAGE", image_, Tr("The firmware image to run (524,288 bytes); it is never changed"))
        .Required()
        .ValueText(TrIn("placeholder", "IMAGE"));
    args.Value("--snapshot", snapshot_,
               Tr("Run without a window and save the screen as a 320x240 PNG; - for standard output"))
        .ValueText(TrIn("placeholder", "FILE.png"));
    secondsOption_ = args.Value("--seconds", seconds_,
                                Tr("With --snapshot: the machine's seconds to run first (default 2, at most 600)"))
                         .ValueText(TrIn("placeholder", "N"));
    args.Flag("-f,--force", force_, Tr("Replace a snapshot file that exists"));
  }

  int Run(Output& output) override {
    output.doc()["image"] = image_;
    if (!(seconds_ > 0 && seconds_ <= 600))
      throw UsageError{Tr("--seconds takes a number of seconds above 0, at most 600")};
    if (!snapshot_ && secondsOption_.Given())
      throw UsageError{Tr("--seconds goes with --snapshot: without it MAME's window runs until you quit it")};
    std::vector<FileFact> empty;
    if (image_.empty()) empty.push_back({.role = FileRole::Image});
    if (snapshot_ && snapshot_->empty()) empty.push_back({.role = FileRole::Snapshot});
    if (!empty.empty()) return output.Refuse(Outcome(OutcomeKind::EmptyPath, std::move(empty)));
    const InputFile input(output, image_, kWholeInput);
    const FileBytes image = ReadWholeFile(input.path(), static_cast<std::size_t>(FirmwareImageSize));
    if (image.size != FirmwareImageSize)
      return output.Refuse(
          Outcome(OutcomeKind::BadSize, {{.role = FileRole::Image, .path = image_, .size = image.size}}));
    if (image.bytes.size() != static_cast<std::size_t>(FirmwareImageSize))
      throw IoFailure(EndOfFileCode, image_, IoStep::Read);
    const std::optional<std::string> mame = emulator::FindMame();
    if (!mame) return output.Refuse(CliOutcome::NoEmulator, emulator::NoMameAdvice());
    output.doc()["emulator"] = *mame;
    // MAME speaks the user's language where it has a catalogue for it, but English to a script.
    const std::vector<std::string> languages = output.json() ? std::vector<std::string>() : UserLanguages();

    if (!snapshot_) return RunInWindow(output, image, *mame, languages);
    if (const std::optional<int> refused = RefuseSnapshot(output)) return *refused;
    const emulator::EmulatorFolder folder(image.bytes);
    const emulator::EmulatorRun run = folder.TakeSnapshot(*mame, seconds_, languages);
    if (run.snapshotPath.empty()) return output.Refuse(CliOutcome::EmulatorFailed, NoSnapshot(run));
    const std::vector<std::uint8_t> bytes = ReadWholeFile(run.snapshotPath, 64u << 20).bytes;
    if (*snapshot_ == "-")
      WriteStandardOutput(bytes);
    else
      WriteWholeFile(*snapshot_, bytes, ExistingWith(force_));
    return TellSnapshot(output, bytes, run.black);
  }

 private:
  // MAME's window on the image, with what the user will see first, until the user quits it.
  int RunInWindow(Output& output, const FileBytes& image, const std::string& mame,
                  const std::vector<std::string>& languages) const {
    if (const std::optional<emulator::DisplayProblem> problem = emulator::MissingDisplay())
      return output.Refuse(CliOutcome::NoDisplay, NoDisplayForMame(*problem));
    if (output.json()) throw UsageError{Tr("--json needs --snapshot: MAME's window tells a script nothing")};
    const emulator::EmulatorFolder folder(image.bytes);
    // TRANSLATORS: {image} is a path.
    output.Line(Format(Tr("MAME's window opens with {image} as the GP32's flash. It first warns, in red, that the "
                          "system's ROMs are incorrect, since the bios in the image is not the one MAME knows, and "
                          "that its GP32 is unfinished. Press a key to go on; Esc quits."),
                       {{"image", image_}}));
    output.Line(
        Tr("Note: an image that runs in the emulator is no proof that it suits a device: the emulator sets "
           "up no memory, clock or watchdog, which a device's bios must."));
    std::string log;
    if (const int status = folder.RunInWindow(mame, log, languages); status != 0)
      return output.Refuse(CliOutcome::EmulatorFailed, emulator::EndedSentence(status, log));
    return output.Done();
  }

  // Why the snapshot will not be written where it is asked for, before MAME starts: standard
  // output a terminal, or a file that is the image, a slot's or one that exists; its exit
  // code, having said so. Standard output with --json is wrong usage.
  std::optional<int> RefuseSnapshot(Output& output) const {
    if (*snapshot_ == "-") {
      if (output.json())
        throw UsageError{Tr("--snapshot - writes the picture to standard output, which --json needs for itself")};
      if (CurrentDisk().IsTerminal(CurrentDisk().StandardStream(1)))
        return output.Refuse(CliOutcome::Terminal,
                             Tr("standard output is a terminal; send the picture to a file or a pipe"));
      output.LinesToErrors();
      return std::nullopt;
    }
    if (SameFile(*snapshot_, image_))
      return output.Refuse(
          Outcome(OutcomeKind::DestinationIsInput, {{.role = FileRole::Snapshot, .path = *snapshot_}}));
    if (const std::optional<BiosChoice> slot = SlotPlaces().SlotAt(*snapshot_)) {
      OutcomeBox refused = Outcome(OutcomeKind::DestinationIsSlot, {{.role = FileRole::Snapshot, .path = *snapshot_}});
      refused.bios = slot;
      return output.Refuse(refused);
    }
    if (StagedFile(*snapshot_, ExistingWith(force_)).Refused())
      return output.Refuse(Outcome(OutcomeKind::DestinationExists, {{.role = FileRole::Snapshot, .path = *snapshot_}}));
    if (!EndsInPng(*snapshot_))
      output.Warn(
          // TRANSLATORS: {file} is a path.
          Format(Tr("{file} will hold a PNG picture, though its name does not end in .png"), {{"file", *snapshot_}}));
    return std::nullopt;
  }

  // The picture written: its size, what it shows and what it does not prove.
  int TellSnapshot(Output& output, const std::vector<std::uint8_t>& bytes, bool black) const {
    // A PNG's width and height stand big-endian in its header chunk, from byte 16.
    const auto word = [&](std::size_t at) {
      return bytes.size() < at + 4
                 ? 0u
                 : static_cast<unsigned>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    output.doc()["seconds"] = seconds_;
    output.doc()["snapshot"] = {{"path", *snapshot_},   {"width", word(16)},          {"height", word(20)},
                                {"size", bytes.size()}, {"sha256", Sha256Hex(bytes)}, {"black", black}};
    output.doc()["note"] = Tr(kNoProof);
    output.Wrote(*snapshot_, static_cast<std::int64_t>(bytes.size()), *snapshot_);
    output.Line(
        // TRANSLATORS: {seconds} is a time, "2 seconds", "1.5 seconds"; {width} and {height} are in pixels.
        Format(Tr("the screen after {seconds} of the machine's time, {width} x {height}"),
               {{"seconds", Seconds()}, {"width", std::to_string(word(16))}, {"height", std::to_string(word(20))}}));
    if (black)
      // TRANSLATORS: {seconds} is a time, "2 seconds", "1.5 seconds".
      output.Warn(Format(Tr("the screen stayed black: the image drew nothing in {seconds} of the machine's time"),
                         {{"seconds", Seconds()}}));
    output.Warn(Tr(kNoProof));
    return output.Done();
  }

  // "2 seconds", "1.5 seconds" in English, "1,5 seconde" in French. gettext's plural rules take
  // whole numbers: a number with decimals takes the form its whole part takes, from texts of
  // their own, in which each language writes what a number with decimals takes in each form
  // (English "seconds" in both; French "seconde" below 2, as CLDR has it for 0,5 and 1,5).
  std::string Seconds() const {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds_);
    std::string number = text;
    const std::size_t point = number.find('.');
    if (point != std::string::npos) number.replace(point, 1, TrIn("decimal separator", "."));
    const auto whole = static_cast<std::uint64_t>(seconds_);
    if (point == std::string::npos)
      return Format(TrPlural(whole,
                             // TRANSLATORS: a whole number of seconds, "2".
                             "{count} second", "{count} seconds"),
                    {{"count", number}});
    return Format(TrPlural(whole,
                           // TRANSLATORS: a number of seconds with decimals, "1.5": the form is chosen by its whole
                           // part, 1 here, as for a whole number; write in each form what a number with decimals
                           // takes in your language (English says "seconds" in both).
                           "{count} seconds", "{count} seconds"),
                  {{"count", number}});
  }

  std::string image_;
  // Unset means the window path; set but empty is a path the user gave, which Run refuses.
  std::optional<std::string> snapshot_;
  double seconds_ = 2;
  Argument secondsOption_;
  bool force_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeEmulate() { return std::make_unique<EmulateCommand>(); }

}  // namespace flashwright::cli
