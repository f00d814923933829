#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Version.h"
#include "cli/Arguments.h"
#include "cli/Command.h"
#include "cli/Output.h"
#include "emulator/Programs.h"
#include "firmware/Disk.h"
#include "firmware/IoFailure.h"
#include "language/Catalogue.h"
#include "language/Language.h"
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
  return Argument(app_->add_option(names, into, help)->group(Tr("Options")));
}

Argument Arguments::Value(const std::string& names, std::optional<std::string>& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help)->group(Tr("Options")));
}

Argument Arguments::Value(const std::string& names, double& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help)->group(Tr("Options")));
}

Argument Arguments::Flag(const std::string& names, bool& into, const std::string& help) {
  return Argument(app_->add_flag(names, into, help)->group(Tr("Options")));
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
  std::string text =
      // TRANSLATORS: {version} is the program's version, "2.0.0.3"; {system} the system it was built for, "Linux
      // x86_64".
      Format(Tr("flashwright-cli {version} for {system}"),
             {{"version", FLASHWRIGHT_VERSION}, {"system", FLASHWRIGHT_SYSTEM}}) +
      "\n" +
      (BuiltinBiosAreStandIns() ? Tr("built-in bios: stand-ins; each boots no device and runs only in an emulator")
                                : Tr("built-in bios: real dumps"));
  for (BiosChoice choice : kBuiltinBiosChoices) text += "\n  " + SlotLine(choice);
  return text;
}

constexpr const char* kExamples = N_(R"(Examples:
  flashwright-cli split fw.bin              writes fw.bios.bin and fw.gxb
  flashwright-cli link game.gxb -o fw.bin --bios my-bios.bin
  flashwright-cli scan multi.bin
  flashwright-cli extract multi.bin -d out --only 1,3
  flashwright-cli info fw.bin --json

--json and -q go before or after the command. Run a command with --help for
its options.

Exit codes: 0 done, 1 refused (wrong size, empty path, a destination that is
an input or that exists), 2 wrong usage, 3 a file could not be read or written.
)");

// CLI11 prints each option's description after a column, however long; lines longer
// than the output's width are broken at spaces and go on under the description's column.
class HelpFormatter final : public CLI::Formatter {
 public:
  explicit HelpFormatter(std::size_t columns) : columns_(columns) {
    column_width(kOptionColumn);
    // The parser's own words, in the language spoken.
    label("Usage", Tr("Usage"));
    label("OPTIONS", Tr("OPTIONS"));
    label("SUBCOMMAND", Tr("SUBCOMMAND"));
    label("SUBCOMMANDS", Tr("SUBCOMMANDS"));
    label("Positionals", Tr("Positionals"));
    label("REQUIRED", Tr("REQUIRED"));
  }
  // An option shows the name of its value (--dir DIR), where it has one; the parser's own
  // type words (TEXT, FLOAT, REQUIRED, TEXT:PATTERN) tell a user nothing.
  std::string make_option_opts(const CLI::Option* option) const override {
    return option->get_option_text().empty() ? std::string() : " " + option->get_option_text();
  }
  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
    std::istringstream help(CLI::Formatter::make_help(app, std::move(name), mode));
    std::string out, line;
    while (std::getline(help, line)) {
      if (Width(line) <= columns_) {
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

// The words the parser writes itself in every command's help, in the language spoken: its help
// flag's, and the names of the groups of options and commands. Each is changed in place, so
// that the options keep their order.
void SayParserWords(CLI::App& app) {
  if (CLI::Option* help = app.get_help_ptr(); help != nullptr)
    help->description(Tr("Print this help message and exit"))->group(Tr("Options"));
  if (CLI::Option* version = app.get_version_ptr(); version != nullptr) version->group(Tr("Options"));
  for (CLI::App* sub : app.get_subcommands({})) {
    sub->group(Tr("Subcommands"));
    SayParserWords(*sub);
  }
}

// --json and -q are taken by the program and by every command, before or after it.
void AddCommonFlags(CLI::App& app, Flags& flags) {
  app.add_flag("--json", flags.json, Tr("Print one JSON document on standard output"))->group(Tr("Options"));
  app.add_flag("-q,--quiet", flags.quiet, Tr("Print nothing but errors"))->group(Tr("Options"));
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
  // TRANSLATORS: {command} is a command, "link" or "bios import".
  return Format(Tr("Run 'flashwright-cli {command} --help' for its options."), {{"command", command}});
}

// "'--a'" or "'--a', '--b'": each as the language quotes a word the user typed.
std::string QuotedList(const std::vector<std::string>& words) {
  std::string listed;
  for (const std::string& word : words) {
    if (!listed.empty()) listed += TrIn("list separator", ", ");
    // TRANSLATORS: how a word the user typed is quoted: an option, a command, a value.
    listed += Format(TrIn("quoted", "'{text}'"), {{"text", word}});
  }
  return listed;
}

std::string UnknownOptions(const std::vector<std::string>& options) {
  // TRANSLATORS: {options} is the list of the options the program does not know, each quoted.
  return Format(TrPlural(options.size(), "unknown option {options}", "unknown options {options}"),
                {{"options", QuotedList(options)}});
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
    // TRANSLATORS: {option} is an option, "--seconds"; {value} the name of its value as the help shows it ("N"), or
    // what the user gave it.
    if (option == nullptr) return Format(Tr("{option} needs a value"), {{"option", name}});
    // TRANSLATORS: {option} is an option, "--seconds"; {value} the name of its value as the help shows it ("N"), or
    // what the user gave it.
    return Format(Tr("{option} needs a value: {value}"), {{"option", name}, {"value", option->get_option_text()}});
  }
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr && text.rfind("Could not convert: ", 0) == 0) {
    const std::size_t equals = text.find(" = ");
    const std::string option = text.substr(19, equals - 19);
    // TRANSLATORS: {option} is an option, "--seconds"; {value} the name of its value as the help shows it ("N"), or
    // what the user gave it.
    return Format(Tr("{option} takes a number, not '{value}'"),
                  {{"option", option}, {"value", equals == std::string::npos ? "" : text.substr(equals + 3)}});
  }
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && text.rfind("A subcommand", 0) == 0) {
    std::string commands;
    for (const CLI::App* sub : where.get_subcommands({})) commands += (commands.empty() ? "" : ", ") + sub->get_name();
    // TRANSLATORS: {command} is a command, "bios"; {commands} its own commands, "list, import, remove".
    return Format(Tr("{command} needs one of its commands: {commands}"),
                  {{"command", where.get_name()}, {"commands", commands}});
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
  // The language is the user's, but never a script's: with --json every word of the document and
  // of the error stream is English, so that what a script reads does not depend on the desktop.
  bool json = false;
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i)
    json = json || std::string_view(argv[i]) == "--json";
  SpeakCoreLanguage(json ? std::string(kSourceLanguage) : ChooseLanguage(UserLanguages(), CoreLanguages()));

  CLI::App app(Tr("Prepares GP32 firmware: splits an image into its bios and gxb, links a gxb and a bios "
                  "into an image, lists and extracts the firmwares of a multi-firmware file."),
               "flashwright-cli");
  app.formatter(std::make_shared<HelpFormatter>(columns.out));
  // Options begin with "-" everywhere; on Windows CLI11 would also take "/x" for one, and a
  // path that begins with "/" would be read as an option.
  app.allow_windows_style_options(false);
  // Where each bios slot comes from is looked up only when --version asks.
  app.set_version_flag("--version", std::function<std::string()>(VersionText),
                       Tr("Display program version information and exit"));
  app.require_subcommand(1);
  app.footer(Tr(kExamples));

  struct Selected {
    CLI::App* app;
    std::unique_ptr<Command> command;
  };
  std::vector<Selected> commands;
  for (const CommandEntry& entry : Commands()) {
    Selected selected{app.add_subcommand(entry.name, Tr(entry.summary)), entry.make()};
    selected.app->footer(Tr(entry.examples));
    Arguments args(*selected.app);
    selected.command->Define(args);
    commands.push_back(std::move(selected));
  }
  Flags flags;
  AddCommonFlags(app, flags);
  SayParserWords(app);

  // Before the parser, whose own words for these are vague: which command was meant, and
  // whether a script asked for JSON (a usage error is then one JSON document too).
  std::string named;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (named.empty() && !arg.empty() && arg[0] != '-') named = arg;
  }
  const bool known = std::any_of(commands.begin(), commands.end(),
                                 [&](const Selected& selected) { return selected.app->get_name() == named; });
  const auto usage = [&](const std::string& command, const std::string& text, const std::string& hint) {
    Output output(out, err, command, json, false, columns);
    return output.Usage(text, hint);
  };
  if (!named.empty() && !known)
    return usage({},
                 // TRANSLATORS: {command} is what the user typed; {commands} the list of commands, "split, link, scan,
                 // extract, info, bios, emulate".
                 Format(Tr("unknown command '{command}'; the commands are {commands}"),
                        {{"command", named}, {"commands", CommandNames()}}),
                 Tr("Run 'flashwright-cli --help' for what each does."));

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
      const char* text =
          unknown.empty()
              // TRANSLATORS: {commands} is the list of commands, "split, link, scan, extract, info, bios, emulate".
              ? Tr("a command is required: {commands}")
              // TRANSLATORS: {options} is the list of the options the program does not know, each quoted; {commands}
              // the list of its commands.
              : TrPlural(unknown.size(), "unknown option {options}; a command is required: {commands}",
                         "unknown options {options}; a command is required: {commands}");
      return usage({}, Format(text, {{"options", QuotedList(unknown)}, {"commands", CommandNames()}}),
                   Tr("Run 'flashwright-cli --help' for what each does."));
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
    } catch (const emulator::ProgramStopped& stopped) {
      // Told to stop: what it ran has ended and what it made is gone; the caller ends by the signal.
      if (!flags.quiet) err << "flashwright-cli: " << emulator::StoppedBy(stopped.signal) << "\n";
      return 128 + stopped.signal;
    } catch (const std::exception& error) {
      return output.Refuse(CliOutcome::Error, error.what());
    }
  }
  return ExitUsage;
}

}  // namespace flashwright::cli
