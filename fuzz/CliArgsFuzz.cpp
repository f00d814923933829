// The command line over arbitrary argument vectors: the input, split at zero bytes, is the
// arguments after the program's name. It runs in a scratch folder that holds an image, a
// gxb and a bios file; '/' is replaced in every argument so nothing outside is touched,
// the user's bios folder is a folder of the scratch's, an argument "-" (standard input or
// output) becomes "_", and `emulate`, which starts another program, is left out.
// It must not crash or throw, must exit 0 to 3, and must exit 2 with a message for what
// it cannot parse: an unknown command, when no option asks for help first.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "cli/Cli.h"
#include "cli/Command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool inScratch = ::chdir(fuzz::ScratchDir().c_str()) == 0 &&
                                ::setenv("HOME", (fuzz::ScratchDir() + "/home").c_str(), 1) == 0 &&
                                ::setenv("XDG_DATA_HOME", (fuzz::ScratchDir() + "/data").c_str(), 1) == 0 &&
                                ::setenv("XDG_DATA_DIRS", (fuzz::ScratchDir() + "/system").c_str(), 1) == 0;
  if (!inScratch) fuzz::Fail("cannot enter the scratch folder");
  std::vector<std::string> args{"flashwright-cli"};
  std::string current;
  for (std::size_t i = 0; i < size && args.size() < 12; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(data[i] == '/' ? '_' : static_cast<char>(data[i]));
    }
  }
  if (args.size() < 12) args.push_back(current);
  for (std::string& arg : args)
    if (arg == "-") arg = "_";
  if (args.size() > 1 && args[1] == "emulate") return 0;

  std::vector<std::uint8_t> image(524'288, 0);
  image[32'768] = 3;
  image[32'772] = 0x41;
  fuzz::WriteFile("fw.bin", image);
  fuzz::WriteFile("game.gxb", {1, 2, 3});
  fuzz::WriteFile("bios.bin", std::vector<std::uint8_t>(32'768, 0x5a));

  std::vector<const char*> argv;
  argv.reserve(args.size());
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  const int code = flashwright::cli::Run(static_cast<int>(argv.size()), argv.data(), out, err);
  if (code < 0 || code > 3) fuzz::Fail("exit code " + std::to_string(code));
  // An option anywhere may ask for help or the version first, which is no usage error.
  bool options = false;
  for (std::size_t i = 1; i < args.size(); ++i) options = options || (!args[i].empty() && args[i][0] == '-');
  const std::string& first = args[1];
  const auto commands = flashwright::cli::Commands();
  const bool known = std::any_of(commands.begin(), commands.end(),
                                 [&](const flashwright::cli::CommandEntry& entry) { return first == entry.name; });
  if (!options && !first.empty() && !known && code != 2) fuzz::Fail("an unknown command did not exit 2");
  if (code == 2 && err.str().empty()) fuzz::Fail("a usage error said nothing");
  fuzz::ClearScratch();
  return 0;
}
