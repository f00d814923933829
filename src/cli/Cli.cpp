#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Version.h"
#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/Output.h"
#include "cli/Programs.h"
#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "unitbios/unitbios.h"

namespace flashwright::cli {

// What the commands declare goes to CLI11 as it is; this is the one file that compiles its
// headers.
Argument& Argument::Required() {
  option_->required();
  return *this;
}

Argument& Argument::ValueText(const std::string& text) {
  option_->option_text(text);
  return *this;
}

Argument& Argument::Check(std::function<std::string(const std::string&)> check, const std::string& name) {
  option_->check(std::move(check), name);
  return *this;
}

bool Argument::Given() const { return option_->count() > 0; }

Argument Arguments::Value(const std::string& names, std::string& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help));
}

Argument Arguments::Value(const std::string& names, std::optional<std::string>& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help));
}

Argument Arguments::Value(const std::string& names, double& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help));
}

Argument Arguments::Flag(const std::string& names, bool& into, const std::string& help) {
  return Argument(app_->add_flag(names, into, help));
}

Arguments Arguments::Subcommand(const std::string& name, const std::string& help) {
  app_->require_subcommand(1);
  return Arguments(*app_->add_subcommand(name, help));
}

void Arguments::Footer(const std::string& text) { app_->footer(text); }

bool Arguments::Given() const { return app_->parsed(); }

namespace {

constexpr std::size_t kOptionColumn = 26;

std::string VersionText() {
  std::string text = std::string("flashwright-cli ") + FLASHWRIGHT_VERSION + " for " FLASHWRIGHT_SYSTEM +
                     "\nbuilt-in bios: " +
                     (BuiltinBiosAreStandIns() ? "stand-ins; each " + StandInEffect() : std::string("real dumps"));
  for (BiosChoice choice : kBuiltinBiosChoices) text += "\n  " + SlotLine(choice);
  return text;
}

constexpr const char* kExamples = R"(Examples:
  flashwright-cli split fw.bin              writes fw.bios.bin and fw.gxb
  flashwright-cli link game.gxb -o fw.bin --bios my-bios.bin
  flashwright-cli scan multi.bin
  flashwright-cli extract multi.bin -d out --only 1,3
  flashwright-cli info fw.bin --json

--json and -q go before or after the command. Run a command with --help for
its options.

Exit codes: 0 done, 1 refused (wrong size, empty path, a destination that is
an input or that exists), 2 wrong usage, 3 a file could not be read or written.
)";

// CLI11 prints each option's description after a column, however long; lines longer
// than the output's width are broken at spaces and go on under the description's column.
class HelpFormatter final : public CLI::Formatter {
 public:
  explicit HelpFormatter(std::size_t columns) : columns_(columns) { column_width(kOptionColumn); }
  // An option shows the name of its value (--dir DIR), where it has one; the parser's own
  // type words (TEXT, FLOAT, REQUIRED, TEXT:PATTERN) tell a user nothing.
  std::string make_option_opts(const CLI::Option* option) const override {
    return option->get_option_text().empty() ? std::string() : " " + option->get_option_text();
  }
  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
    std::istringstream help(CLI::Formatter::make_help(app, std::move(name), mode));
    std::string out, line;
    while (std::getline(help, line)) {
      if (line.size() <= columns_) {
        out += line + "\n";
        continue;
      }
      const bool twoColumns = line.size() > kOptionColumn && line.compare(0, 2, "  ") == 0 &&
                              line[kOptionColumn - 1] == ' ' && line[kOptionColumn] != ' ';
      const std::size_t split = twoColumns ? kOptionColumn : line.find_first_not_of(' ');
      const std::string head = line.substr(0, split);
      out += Wrap(line.substr(split), head, std::string(split, ' '), columns_) + "\n";
    }
    return out;
  }

 private:
  std::size_t columns_;
};

struct Flags {
  bool json = false;
  bool quiet = false;
};

// --json and -q are taken by the program and by every command, before or after it.
void AddCommonFlags(CLI::App& app, Flags& flags) {
  app.add_flag("--json", flags.json, "Print one JSON document on standard output");
  app.add_flag("-q,--quiet", flags.quiet, "Print nothing but errors");
  for (CLI::App* sub : app.get_subcommands({})) AddCommonFlags(*sub, flags);
}

// The deepest command that was parsed: "bios list" rather than "bios".
CLI::App* Parsed(CLI::App& app) {
  for (CLI::App* sub : app.get_subcommands({}))
    if (sub->parsed()) return Parsed(*sub);
  return &app;
}

// The names of the command that was parsed, from the program's down: "bios remove";
// `named` when the parser stopped before the command.
std::string CommandPath(CLI::App& app, const std::string& named) {
  CLI::App* where = Parsed(app);
  if (where == &app) return named;
  std::string command = where->get_name();
  for (CLI::App* parent = where->get_parent(); parent != nullptr && parent != &app; parent = parent->get_parent())
    command.insert(0, parent->get_name() + " ");
  return command;
}

std::string HelpHint(const std::string& command) {
  return "Run 'flashwright-cli " + command + " --help' for its options.";
}

// "'--a'" or "'--a', '--b'", with "unknown option" or "unknown options" before it.
std::string UnknownOptions(const std::vector<std::string>& options) {
  std::string listed;
  for (const std::string& option : options) listed += (listed.empty() ? "'" : ", '") + option + "'";
  return (options.size() == 1 ? "unknown option " : "unknown options ") + listed;
}

// The options of `app` that a command line names and `app` does not know, up to its command.
std::vector<std::string> UnknownBeforeCommand(const CLI::App& app, int argc, const char* const* argv) {
  std::vector<std::string> unknown;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--" || arg.empty() || arg[0] != '-') break;
    const std::string name = arg.substr(0, arg.find('='));
    if (app.get_option_no_throw(name) == nullptr && name != "-h" && name != "--help") unknown.push_back(arg);
  }
  return unknown;
}

// What the parser found wrong, in the words of the other usage errors: an option it does not
// know, an option without its value or with a value that is no number, a command without
// one of its own commands. `where` is the command that was parsed.
std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& where) {
  const std::string text = error.what();
  const std::string name = text.substr(0, text.find(':'));
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    std::istringstream extras(text.substr(text.find(": ") + 2));
    std::vector<std::string> options;
    bool allOptions = true;
    for (std::string extra; extras >> extra;) {
      allOptions = allOptions && extra.size() > 1 && extra[0] == '-';
      options.push_back(extra);
    }
    if (allOptions && !options.empty()) return UnknownOptions(options);
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && text.find(" missing") != std::string::npos) {
    const CLI::Option* option = where.get_option_no_throw(name);
    return name + " needs a value" + (option == nullptr ? std::string() : ": " + option->get_option_text());
  }
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr && text.rfind("Could not convert: ", 0) == 0) {
    const std::size_t equals = text.find(" = ");
    const std::string option = text.substr(19, equals - 19);
    return option + " takes a number, not '" + (equals == std::string::npos ? "" : text.substr(equals + 3)) + "'";
  }
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && text.rfind("A subcommand", 0) == 0) {
    std::string commands;
    for (const CLI::App* sub : where.get_subcommands({}))
      commands += (commands.empty() ? "" : ", ") + sub->get_name();
    return where.get_name() + " needs one of its commands: " + commands;
  }
  return AsFragment(text);
}

}  // namespace

Columns StandardColumns() {
  DiskInterface& disk = CurrentDisk();
  const auto width = [&disk](int stream) {
    const std::size_t columns = disk.TerminalColumns(disk.StandardStream(stream));
    return columns > 0 ? columns : kColumns;
  };
  return {width(1), width(2)};
}

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err, Columns columns) {
  CLI::App app("Prepares GP32 firmware: splits an image into its bios and gxb, links a gxb and a bios "
               "into an image, lists and extracts the firmwares of a multi-firmware file.",
               "flashwright-cli");
  app.formatter(std::make_shared<HelpFormatter>(columns.out));
  // Options begin with "-" everywhere; on Windows CLI11 would also take "/x" for one, and a
  // path that begins with "/" would be read as an option.
  app.allow_windows_style_options(false);
  // Where each bios slot comes from is looked up only when --version asks.
  app.set_version_flag("--version", std::function<std::string()>(VersionText));
  app.require_subcommand(1);
  app.footer(kExamples);

  struct Selected {
    CLI::App* app;
    std::unique_ptr<Command> command;
  };
  std::vector<Selected> commands;
  for (const CommandEntry& entry : Commands()) {
    Selected selected{app.add_subcommand(entry.name, entry.summary), entry.make()};
    selected.app->footer(entry.examples);
    Arguments args(*selected.app);
    selected.command->Define(args);
    commands.push_back(std::move(selected));
  }
  Flags flags;
  AddCommonFlags(app, flags);

  // Before the parser, whose own words for these are vague: which command was meant, and
  // whether a script asked for JSON (a usage error is then one JSON document too).
  std::string named;
  bool json = false, afterDashes = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") afterDashes = true;
    if (!afterDashes && arg == "--json") json = true;
    if (named.empty() && !arg.empty() && arg[0] != '-') named = arg;
  }
  const bool known = std::any_of(commands.begin(), commands.end(),
                                 [&](const Selected& selected) { return selected.app->get_name() == named; });
  const auto usage = [&](const std::string& command, const std::string& text, const std::string& hint) {
    Output output(out, err, command, json, false, columns);
    return output.Usage(text, hint);
  };
  if (!named.empty() && !known)
    return usage({}, "unknown command '" + named + "'; the commands are " + CommandNames(),
                 "Run 'flashwright-cli --help' for what each does.");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help, out, err) == 0 ? ExitDone : ExitUsage;
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help, out, err) == 0 ? ExitDone : ExitUsage;
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version, out, err) == 0 ? ExitDone : ExitUsage;
  } catch (const CLI::ParseError& error) {
    if (named.empty()) {
      const std::vector<std::string> unknown = UnknownBeforeCommand(app, argc, argv);
      return usage({}, (unknown.empty() ? std::string() : UnknownOptions(unknown) + "; ") + "a command is required: " +
                           CommandNames(),
                   "Run 'flashwright-cli --help' for what each does.");
    }
    return usage(named, ParseErrorText(error, *Parsed(app)), HelpHint(CommandPath(app, named)));
  }

  for (Selected& selected : commands) {
    if (!selected.app->parsed()) continue;
    Output output(out, err, selected.app->get_name(), flags.json, flags.quiet, columns);
    try {
      return selected.command->Run(output);
    } catch (const UsageError& wrong) {
      return output.Usage(wrong.text, HelpHint(CommandPath(app, named)));
    } catch (const IoFailure& failure) {
      return output.Fail(failure);
    } catch (const ProgramStopped& stopped) {
      // Told to stop: what it ran has ended and what it made is gone; the caller ends by the signal.
      if (!flags.quiet) err << "flashwright-cli: stopped by " << SignalName(stopped.signal) << ", and the program it ran with it\n";
      return 128 + stopped.signal;
    } catch (const std::exception& error) {
      return output.Refuse(CliOutcome::Error, error.what());
    }
  }
  return ExitUsage;
}

}  // namespace flashwright::cli
