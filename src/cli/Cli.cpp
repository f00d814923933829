#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <string>

#include "cli/Command.h"
#include "cli/Output.h"
#include "firmware/IoFailure.h"
#include "unitbios/unitbios.h"

namespace flashwright::cli {
namespace {

std::string VersionText() {
  return std::string("flashwright-cli ") + FLASHWRIGHT_VERSION + "\nbuilt-in bios images: " +
         (BuiltinBiosAreStandIns() ? "stand-ins (a firmware linked with them boots no device)" : "real dumps");
}

constexpr const char* kExamples = R"(Examples:
  flashwright-cli split fw.bin                 writes fw.bios.bin and fw.gxb
  flashwright-cli link game.gxb -o fw.bin --bios my-bios.bin
  flashwright-cli scan multi.bin
  flashwright-cli extract multi.bin -d out --only 1,3
  flashwright-cli info fw.bin --json

Exit codes: 0 done, 1 refused (wrong size, empty path, a destination that is an input
or that exists), 2 wrong usage, 3 a file could not be read or written.
)";

}  // namespace

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app("Prepares GP32 firmware: splits an image into its bios and gxb, links a gxb and a bios into "
               "an image, lists and extracts the firmwares of a multi-firmware file.",
               "flashwright-cli");
  app.set_version_flag("--version", VersionText());
  app.require_subcommand(1);
  app.footer(kExamples);

  struct Selected {
    CLI::App* app;
    std::unique_ptr<Command> command;
    bool json = false;
    bool quiet = false;
  };
  std::vector<Selected> commands;
  commands.reserve(Commands().size());
  for (const CommandEntry& entry : Commands()) {
    Selected selected{app.add_subcommand(entry.name, entry.summary), entry.make()};
    selected.app->footer(entry.examples);
    commands.push_back(std::move(selected));
  }
  for (Selected& selected : commands) {
    selected.app->add_flag("--json", selected.json, "Print one JSON document on standard output");
    selected.app->add_flag("-q,--quiet", selected.quiet, "Print nothing but errors");
    selected.command->Define(*selected.app);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int code = app.exit(error, out, err);
    return code == 0 ? ExitDone : ExitUsage;
  }

  for (Selected& selected : commands) {
    if (!selected.app->parsed()) continue;
    Output output(out, err, selected.app->get_name(), selected.json, selected.quiet);
    try {
      return selected.command->Run(output);
    } catch (const IoFailure& failure) {
      return output.Fail(failure);
    } catch (const std::exception& error) {
      return output.Refuse("error", error.what());
    }
  }
  return ExitUsage;
}

}  // namespace flashwright::cli
