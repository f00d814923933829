#pragma once
// One unit per subcommand: it declares its options on its own CLI11 subcommand, then runs
// with the values parsed into it and reports through an Output.
#include <CLI/CLI.hpp>
#include <memory>
#include <span>

#include "cli/Output.h"

namespace flashwright::cli {

class Command {
 public:
  virtual ~Command() = default;
  /// Declares the command's own arguments and options.
  virtual void Define(CLI::App& app) = 0;
  /// Does the job; returns the exit code. An IoFailure may leave it.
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

std::unique_ptr<Command> MakeSplit();
std::unique_ptr<Command> MakeLink();
std::unique_ptr<Command> MakeScan();
std::unique_ptr<Command> MakeExtract();
std::unique_ptr<Command> MakeInfo();

/// `path` less its final extension ("dir/fw.bin" -> "dir/fw"); a leading dot is not one.
[[nodiscard]] std::string WithoutExtension(const std::string& path);
/// Throws IoFailure when `path` cannot be opened for reading: the scanner itself reads
/// tolerantly and would see an empty file.
void RequireReadable(const std::string& path);
/// Whether anything is there under `path`, a dangling symbolic link included.
[[nodiscard]] bool Exists(const std::string& path);
/// "1,000 bytes", from the file's size now; "an unknown number of bytes" when it cannot be had.
[[nodiscard]] std::string SizeText(const std::string& path);
/// The text of a refused destination that exists.
[[nodiscard]] std::string ExistsText(const std::string& path);

}  // namespace flashwright::cli
