// The program on Windows: the arguments are taken from the wide command line and turned into
// UTF-8, the standard streams carry bytes as they are (an image never gains a CR), text for a
// console goes to it as UTF-16, and standard output is checked at the end.
#include <windows.h>  // before shellapi.h, which needs its types

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Console.h"
#include "cli/Output.h"
#include "firmware/WindowsText.h"

int main() {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(flashwright::Narrow(wide[i]));
  LocalFree(wide);
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // Standard output goes through the disk, checked at the end, unless it is a console.
  flashwright::cli::StandardOutput standard;
  std::streambuf* const own = std::cout.rdbuf(&standard);
  int code = 0;
  {
    const flashwright::cli::ConsoleStreams consoles;
    code = flashwright::cli::Run(count, argv.data(), std::cout, std::cerr, flashwright::cli::StandardColumns());
  }
  code = standard.Finish(code, std::cerr);
  std::cout.rdbuf(own);
  return code;
}
