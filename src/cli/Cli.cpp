#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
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

namespace {
// The groups the options and the commands are in; each is shown under a heading of its own.
constexpr const char* kOptionsGroup = "Options";
constexpr const char* kCommandsGroup = "Subcommands";
}  // namespace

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
  return Argument(app_->add_option(names, into, help)->group(kOptionsGroup));
}

Argument Arguments::Value(const std::string& names, std::optional<std::string>& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help)->group(kOptionsGroup));
}

Argument Arguments::Value(const std::string& names, double& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help)->group(kOptionsGroup));
}

Argument Arguments::Flag(const std::string& names, bool& into, const std::string& help) {
  return Argument(app_->add_flag(names, into, help)->group(kOptionsGroup));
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

// "  NAME" padded to the description's column, then the description, each of its lines under
// that column; a name too long for the column puts the description on the next line. Columns
// count characters, as Width does, so "MODÈLE" lines up as "PATTERN" does.
std::string HelpRow(const std::string& name, const std::string& description) {
  std::string row = "  " + name;
  const std::string column(kOptionColumn, ' ');
  if (description.empty()) return row + "\n";
  if (Width(row) >= kOptionColumn)
    row += "\n" + column;
  else
    row.append(kOptionColumn - Width(row), ' ');
  for (const char c : description) {
    row += c;
    if (c == '\n') row += column;
  }
  return row + "\n";
}

// The help in the language spoken, every word of it: the headings, the usage line, the names
// of values, which the prose of the help names too (a positional's shown name is its option
// text). Lines longer than the output's width are broken as Wrap breaks them, an option's
// description going on under its column.
class HelpFormatter final : public CLI::Formatter {
 public:
  explicit HelpFormatter(std::size_t columns) : columns_(columns) { column_width(kOptionColumn); }

  std::string make_usage(const CLI::App* app, std::string name) const override {
    std::string usage = name;
    if (!app->get_options([](const CLI::Option* option) { return option->nonpositional(); }).empty())
      // TRANSLATORS: stands for the options in a usage line: "flashwright-cli link [OPTIONS] GXB".
      usage += " [" + std::string(TrIn("placeholder", "OPTIONS")) + "]";
    for (const CLI::Option* option : app->get_options([](const CLI::Option* o) { return o->get_positional(); }))
      usage += " " + make_option_usage(option);
    if (!app->get_subcommands({}).empty())
      // TRANSLATORS: stands for a command in a usage line: "flashwright-cli [OPTIONS] SUBCOMMAND".
      usage += " " + std::string(TrIn("placeholder", "SUBCOMMAND"));
    // TRANSLATORS: the first line of a help, {usage} the command and what it takes: "flashwright-cli
    // link [OPTIONS] GXB".
    return Format(Tr("Usage: {usage}"), {{"usage", usage}}) + "\n";
  }
  std::string make_group(std::string group, bool positional, std::vector<const CLI::Option*> options) const override {
    std::string out = "\n" +
                      std::string(positional               ? Tr("Positionals:")
                                  : group == kOptionsGroup ? Tr("Options:")
                                                           : group) +
                      "\n";
    for (const CLI::Option* option : options) out += make_option(option, positional);
    return out;
  }
  std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode /*mode*/) const override {
    const std::vector<const CLI::App*> commands = app->get_subcommands({});
    if (commands.empty()) return {};
    std::string out = "\n" + std::string(Tr("Subcommands:")) + "\n";
    for (const CLI::App* command : commands) out += HelpRow(command->get_name(), command->get_description());
    return out;
  }
  std::string make_option(const CLI::Option* option, bool positional) const override {
    return HelpRow(make_option_name(option, positional) + make_option_opts(option), make_option_desc(option));
  }
  // A positional shows the name of its value in the language spoken; an option its names.
  std::string make_option_name(const CLI::Option* option, bool positional) const override {
    if (positional)
      return option->get_option_text().empty() ? option->get_name(true, false) : option->get_option_text();
    return option->get_name(false, true);
  }
  // An option shows the name of its value (--dir DIR), where it has one; the parser's own
  // type words (TEXT, FLOAT, REQUIRED, TEXT:PATTERN) tell a user nothing.
  std::string make_option_opts(const CLI::Option* option) const override {
    if (option->get_positional() || option->get_option_text().empty()) return {};
    return " " + option->get_option_text();
  }
  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
    std::istringstream help(CLI::Formatter::make_help(app, std::move(name), mode));
    std::string out, line;
    while (std::getline(help, line)) {
      if (Width(line) <= columns_) {
        out += line + "\n";
        continue;
      }
      const bool twoColumns =
          Width(line) > kOptionColumn && line.compare(0, 2, "  ") == 0 && ColumnStartsAt(line, kOptionColumn);
      if (!twoColumns) {
        out += WrapLine(line, columns_, 0) + "\n";
        continue;
      }
      const std::size_t split = ByteOfColumn(line, kOptionColumn);
      out += Wrap(line.substr(split), line.substr(0, split), std::string(kOptionColumn, ' '), columns_) + "\n";
    }
    return out;
  }

 private:
  // The byte where column `column` begins, counted as Width counts.
  static std::size_t ByteOfColumn(const std::string& line, std::size_t column) {
    std::size_t at = 0;
    for (std::size_t width = 0; at < line.size() && width < column;) {
      std::size_t next = at + 1;
      while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
      width += Width(std::string_view(line).substr(at, next - at));
      at = next;
    }
    return at;
  }
  // Whether a description begins at `column`: a space before it, and a character there.
  static bool ColumnStartsAt(const std::string& line, std::size_t column) {
    const std::size_t at = ByteOfColumn(line, column);
    return at > 0 && at < line.size() && line[at - 1] == ' ' && line[at] != ' ';
  }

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
    help->description(Tr("Print this help message and exit"))->group(kOptionsGroup);
  if (CLI::Option* version = app.get_version_ptr(); version != nullptr) version->group(kOptionsGroup);
  for (CLI::App* sub : app.get_subcommands({})) {
    sub->group(kCommandsGroup);
    SayParserWords(*sub);
  }
}

// --json and -q are taken by the program and by every command, before or after it.
void AddCommonFlags(CLI::App& app, Flags& flags) {
  app.add_flag("--json", flags.json, Tr("Print one JSON document on standard output"))->group(kOptionsGroup);
  app.add_flag("-q,--quiet", flags.quiet, Tr("Print nothing but errors"))->group(kOptionsGroup);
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

// How an option or an argument is named to the user: an argument by the name of its value in
// the language spoken ("FICHIER"), an option by its name.
std::string Shown(const CLI::App& where, const std::string& name) {
  const CLI::Option* option = where.get_option_no_throw(name);
  return option != nullptr && option->get_positional() && !option->get_option_text().empty() ? option->get_option_text()
                                                                                             : name;
}

// What the parser found wrong, each in a sentence of the catalogue: an option it does not
// know (said first, whatever else is wrong), an argument too many, an argument or a value
// missing, an option given twice, a value that is no number, a flag given a value, a command
// without one of its own commands or with one it does not have. `where` is the command that
// was parsed; `app` the program's.
std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& app, const CLI::App& where) {
  const std::string text = error.what();
  const std::string name = text.substr(0, text.find(':'));
  std::vector<std::string> unknown, extra;
  for (const std::string& left : app.remaining(true))
    (left.size() > 1 && left[0] == '-' ? unknown : extra).push_back(left);
  if (!unknown.empty()) return UnknownOptions(unknown);
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && text.rfind("A subcommand", 0) == 0) {
    std::string commands;
    for (const CLI::App* sub : where.get_subcommands({}))
      commands += (commands.empty() ? "" : TrIn("list separator", ", ")) + sub->get_name();
    if (!extra.empty())
      // TRANSLATORS: {command} is a command, "bios"; {name} what the user typed after it, quoted; {commands}
      // its own commands, "list, import, remove".
      return Format(Tr("{command} has no command {name}; its commands are {commands}"),
                    {{"command", where.get_name()}, {"name", QuotedList({extra.front()})}, {"commands", commands}});
    // TRANSLATORS: {command} is a command, "bios"; {commands} its own commands, "list, import, remove".
    return Format(Tr("{command} needs one of its commands: {commands}"),
                  {{"command", where.get_name()}, {"commands", commands}});
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !extra.empty()) {
    std::string listed;
    for (const std::string& argument : extra) listed += (listed.empty() ? "" : " ") + argument;
    // TRANSLATORS: {arguments} are what the user typed that the command takes no place for, as
    // typed: "b c".
    return Format(TrPlural(extra.size(), "the following argument was not expected: {arguments}",
                           "the following arguments were not expected: {arguments}"),
                  {{"arguments", listed}});
  }
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && text.ends_with(" is required"))
    // TRANSLATORS: {argument} is the name of a value the command needs, as its usage line shows it:
    // "GXB", "FILE".
    return Format(Tr("{argument} is required"), {{"argument", Shown(where, text.substr(0, text.size() - 12))}});
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    const CLI::Option* option = where.get_option_no_throw(name);
    if (text.find(" missing") != std::string::npos) {
      // TRANSLATORS: {option} is an option, "--seconds".
      if (option == nullptr) return Format(Tr("{option} needs a value"), {{"option", name}});
      // TRANSLATORS: {option} is an option, "--seconds"; {value} the name of its value as the help shows it, "N".
      return Format(Tr("{option} needs a value: {value}"), {{"option", name}, {"value", option->get_option_text()}});
    }
    if (const std::size_t received = text.rfind("received "); received != std::string::npos) {
      const std::uint64_t count = std::strtoull(text.c_str() + received + 9, nullptr, 10);
      // TRANSLATORS: {option} is an option, "--bios", given {count} times, two or more.
      return Format(TrPlural(count, "{option} is given {count} time; give it once",
                             "{option} is given {count} times; give it once"),
                    {{"option", name}, {"count", Thousands(count)}});
    }
  }
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr && text.rfind("Could not convert: ", 0) == 0) {
    const std::size_t equals = text.find(" = ");
    const std::string option = text.substr(19, equals - 19);
    const std::string value = equals == std::string::npos ? "" : text.substr(equals + 3);
    const CLI::Option* declared = where.get_option_no_throw(option);
    if (declared != nullptr && declared->get_expected_max() == 0)
      // TRANSLATORS: {option} is an option without a value, "--force"; {given} what the user typed, quoted:
      // "--force=oui".
      return Format(Tr("{option} takes no value; give {option} alone, not {given}"),
                    {{"option", option}, {"given", QuotedList({option + "=" + value})}});
    // TRANSLATORS: {option} is an option, "--seconds"; {value} what the user gave it.
    return Format(Tr("{option} takes a number, not '{value}'"), {{"option", option}, {"value", value}});
  }
  // A rule of a value says what is wrong in a whole sentence of its own; the parser puts the
  // option's name before it.
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr && text.size() > name.size() + 2)
    return text.substr(name.size() + 2);
  // No other error comes from the arguments the commands declare; one that does is said in the
  // parser's own words.
  return AsFragment(text);
}

// Whether a script asks for JSON: --json anywhere before "--", before or after the command.
bool AsksForJson(int argc, const char* const* argv) {
  bool json = false;
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i)
    json = json || std::string_view(argv[i]) == "--json";
  return json;
}

// The first argument that is not an option: the command meant, before the parser looks.
std::string NamedCommand(int argc, const char* const* argv) {
  std::string named;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (named.empty() && !arg.empty() && arg[0] != '-') named = arg;
  }
  return named;
}

// The program's own part of its help, its --version and its rule of one command, in the
// language spoken, its lines `width` columns at most.
void DescribeProgram(CLI::App& app, std::size_t width) {
  app.formatter(std::make_shared<HelpFormatter>(width));
  // Options begin with "-" everywhere; on Windows CLI11 would also take "/x" for one, and a
  // path that begins with "/" would be read as an option.
  app.allow_windows_style_options(false);
  // Where each bios slot comes from is looked up only when --version asks.
  // Its lines fit the output's width as the help's do: a language's are longer than English ones.
  app.set_version_flag("--version", std::function<std::string()>([width] { return FitColumns(VersionText(), width); }),
                       Tr("Display program version information and exit"));
  app.require_subcommand(1);
  app.footer(Tr(kExamples));
}

// A command of the table, as the parser knows it.
struct Selected {
  CLI::App* app;
  std::unique_ptr<Command> command;
};

// Each command of the table, with what it declares, as a command of `app`.
std::vector<Selected> AddCommands(CLI::App& app) {
  std::vector<Selected> commands;
  for (const CommandEntry& entry : Commands()) {
    Selected selected{app.add_subcommand(entry.name, Tr(entry.summary)), entry.make()};
    selected.app->footer(Tr(entry.examples));
    Arguments args(*selected.app);
    selected.command->Define(args);
    commands.push_back(std::move(selected));
  }
  return commands;
}

// A script asks for the version as for anything else: one document, with each slot.
int VersionDocument(Output& output) {
  output.doc()["version"] = FLASHWRIGHT_VERSION;
  output.doc()["system"] = FLASHWRIGHT_SYSTEM;
  output.doc()["stand_ins"] = BuiltinBiosAreStandIns();
  nlohmann::ordered_json slots = nlohmann::ordered_json::array();
  for (BiosChoice choice : kBuiltinBiosChoices) slots.push_back(SlotDocument(choice));
  output.doc()["slots"] = std::move(slots);
  return output.Done();
}

// What is wrong where the parser found no command: options the program does not know, or none.
std::string NoCommandText(const CLI::App& app, int argc, const char* const* argv) {
  const std::vector<std::string> unknown = UnknownBeforeCommand(app, argc, argv);
  const char* text =
      unknown.empty()
          // TRANSLATORS: {commands} is the list of commands, "split, link, scan, extract, info, bios, emulate".
          ? Tr("a command is required: {commands}")
          // TRANSLATORS: {options} is the list of the options the program does not know, each quoted; {commands}
          // the list of its commands.
          : TrPlural(unknown.size(), "unknown option {options}; a command is required: {commands}",
                     "unknown options {options}; a command is required: {commands}");
  return Format(text, {{"options", QuotedList(unknown)}, {"commands", CommandNames()}});
}

// Runs the command the parser chose; what leaves it becomes its exit code, said as the
// command line says each kind of end. `hint` points to the command's help.
int RunCommand(Command& command, Output& output, const std::string& hint, bool quiet, std::ostream& err) {
  try {
    return command.Run(output);
  } catch (const UsageError& wrong) {
    return output.Usage(wrong.text, hint);
  } catch (const IoFailure& failure) {
    return output.Fail(failure);
  } catch (const emulator::ProgramStopped& stopped) {
    // Told to stop: what it ran has ended and what it made is gone; the caller ends by the signal.
    if (!quiet) err << "flashwright-cli: " << emulator::StoppedBy(stopped.signal) << "\n";
    return 128 + stopped.signal;
  } catch (const std::exception& error) {
    return output.Refuse(CliOutcome::Error, error.what());
  }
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
  const bool json = AsksForJson(argc, argv);
  SpeakCoreLanguage(json ? std::string(kSourceLanguage) : ChooseLanguage(UserLanguages(), CoreLanguages()));

  CLI::App app(Tr("Prepares GP32 firmware: splits an image into its bios and gxb, links a gxb and a bios "
                  "into an image, lists and extracts the firmwares of a multi-firmware file."),
               "flashwright-cli");
  DescribeProgram(app, columns.out);
  std::vector<Selected> commands = AddCommands(app);
  Flags flags;
  AddCommonFlags(app, flags);
  SayParserWords(app);

  // Before the parser, whose own words for these are vague: which command was meant, and
  // whether a script asked for JSON (a usage error is then one JSON document too).
  const std::string named = NamedCommand(argc, argv);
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
    if (!json) return app.exit(version, out, err) == 0 ? ExitDone : ExitUsage;
    Output output(out, err, {}, true, false, columns);
    return VersionDocument(output);
  } catch (const CLI::ParseError& error) {
    if (named.empty())
      return usage({}, NoCommandText(app, argc, argv), Tr("Run 'flashwright-cli --help' for what each does."));
    return usage(named, ParseErrorText(error, app, *Parsed(app)), HelpHint(CommandPath(app, named)));
  }

  for (Selected& selected : commands) {
    if (!selected.app->parsed()) continue;
    Output output(out, err, selected.app->get_name(), flags.json, flags.quiet, columns);
    return RunCommand(*selected.command, output, HelpHint(CommandPath(app, named)), flags.quiet, err);
  }
  return ExitUsage;
}

}  // namespace flashwright::cli
