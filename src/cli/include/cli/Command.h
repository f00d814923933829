#pragma once
// One unit per subcommand: it declares its arguments and options, then runs
// with the values parsed into it and reports through an Output.
#include <memory>
#include <span>
#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "firmware/Firmware.h"
#include "language/Catalogue.h"

namespace flashwright::cli {

class Command {
 public:
  virtual ~Command() = default;
  /// Declares the command's own arguments and options (and subcommands of its own).
  virtual void Define(Arguments& args) = 0;
  /// Does the job; returns the exit code. An IoFailure or a UsageError may leave it.
  virtual int Run(Output& output) = 0;
};

struct CommandEntry {
  const char* name;
  const char* summary;
  const char* examples;
  std::unique_ptr<Command> (*make)();
};

/// Every subcommand, in the order `--help` lists them.
[[nodiscard]] std::span<const CommandEntry> Commands();
/// "split, link, scan, extract, info, bios, emulate".
[[nodiscard]] std::string CommandNames();

std::unique_ptr<Command> MakeSplit();
std::unique_ptr<Command> MakeLink();
std::unique_ptr<Command> MakeScan();
std::unique_ptr<Command> MakeExtract();
std::unique_ptr<Command> MakeInfo();
std::unique_ptr<Command> MakeBios();
std::unique_ptr<Command> MakeEmulate();

/// Throws IoFailure when `path` cannot be opened for reading: the scanner itself reads
/// tolerantly and would see an empty file.
void RequireReadable(const std::string& path);
/// Where each bios slot comes from, one line each, as --version and `bios list` say it.
[[nodiscard]] std::string SlotLine(BiosChoice choice);
/// The same for a script: the slot's name, caption, source, path (null but for a file of the
/// user's), its `sha256` where it is given, whether it is a stand-in and the files passed over.
[[nodiscard]] nlohmann::ordered_json SlotDocument(BiosChoice choice, const std::optional<std::string>& sha256 = {});
/// Whether `path` names a terminal (a console on Windows): a device that shows what is
/// written to it, where an image's bytes would only make a mess.
[[nodiscard]] bool IsTerminalPath(const std::string& path);
/// Existing destinations are refused unless --force is given.
[[nodiscard]] inline Existing ExistingWith(bool force) { return force ? Existing::Replace : Existing::Refuse; }

/// How much of a stream a command that looks only at the first 524,288 bytes reads: those,
/// and one more to tell a longer stream.
inline constexpr std::size_t kWindowInput = 524'289;
/// How much of a stream a command that needs a whole file reads; a longer one is cut there.
inline constexpr std::size_t kWholeInput = (16u << 20) + 1;

/// What a command reads, as a file the core can open. A FIFO is read once its writer comes,
/// as cat would, and "-" (where the command takes it) is standard input: either is copied
/// into a private folder first, up to `limit` bytes (all of them kept), and `output` names the
/// copy as the user named the input. Any other path is itself.
class InputFile {
 public:
  InputFile(Output& output, const std::string& given, std::size_t limit, bool dashIsStandardInput = false);
  /// The file to hand the core.
  [[nodiscard]] const std::string& path() const { return path_; }
  /// Whether the stream went as far as the limit, and so perhaps further; only that much was read.
  [[nodiscard]] bool longer() const { return longer_; }

 private:
  std::optional<PrivateFolder> folder_;
  std::string path_;
  bool longer_ = false;
};

}  // namespace flashwright::cli
