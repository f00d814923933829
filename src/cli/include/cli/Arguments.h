#pragma once
// What a command declares of its arguments: names, help, where each value goes. The parser
// behind it (CLI11) is known to Cli.cpp alone: its headers are the largest a command would
// otherwise compile, and every command and every check of one paid for them.
#include <functional>
#include <optional>
#include <string>

namespace CLI {  // NOLINT(readability-identifier-naming): the library names it so
class App;
class Option;
}  // namespace CLI

namespace flashwright::cli {

/// One argument or option a command declared, to say more of it.
class Argument {
 public:
  Argument() = default;
  explicit Argument(CLI::Option* option) : option_(option) {}

  /// The command cannot run without it.
  Argument& Required();
  /// How the help shows its value: "FILE", "N,N".
  Argument& ValueText(const std::string& text);
  /// A rule for its value: `check` returns what is wrong with one, or nothing when it is
  /// good; `name` is the rule's name in the help.
  Argument& Check(std::function<std::string(const std::string&)> check, const std::string& name);
  /// Whether the command line gave it.
  [[nodiscard]] bool Given() const;

 private:
  CLI::Option* option_ = nullptr;
};

/// The arguments of a command, or of one of its own subcommands.
class Arguments {
 public:
  Arguments() = default;
  explicit Arguments(CLI::App& app) : app_(&app) {}

  /// A value: positional when `names` has no leading dash ("IMAGE"), else an option that
  /// takes one ("-o,--output").
  Argument Value(const std::string& names, std::string& into, const std::string& help);
  Argument Value(const std::string& names, std::optional<std::string>& into, const std::string& help);
  Argument Value(const std::string& names, double& into, const std::string& help);
  /// An option without a value: true when given.
  Argument Flag(const std::string& names, bool& into, const std::string& help);
  /// A subcommand of this command's own, exactly one of which must be given.
  Arguments Subcommand(const std::string& name, const std::string& help);
  /// Lines the help shows after the options.
  void Footer(const std::string& text);
  /// Whether the command line named this (sub)command.
  [[nodiscard]] bool Given() const;

 private:
  CLI::App* app_ = nullptr;
};

}  // namespace flashwright::cli
