#pragma once
// Runs the built flashwright-cli as a process in a fresh folder and catches what it
// prints; shared by the command line's test files, on Linux and on Windows.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace flashwright::test {

using nlohmann::json;

struct Ran {
  int exit = -1;
  std::string out, err;
  int signal = 0;  ///< the signal that ended the program, where one did (POSIX)
};

inline std::string Text(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

class CliTest : public TempDirTest {
 protected:
  /// Every program a test starts reads English, whatever the desktop speaks; a test about a
  /// language sets its own in the child (CliWith).
  CliTest() { SpeakTheTestsLanguage(); }

  /// Runs the program in the test folder, its output and errors caught in files.
  Ran Cli(const std::vector<std::string>& args) const { return CliWith(args, {}); }

  /// The same, with the file `input` on its standard input.
  Ran CliFed(const std::vector<std::string>& args, const std::string& input) const;
  /// The same, with `prepare` run in the child just before the program starts (limits,
  /// another user). Each system starts the program its own way (CliRunnerPosix.cpp,
  /// CliRunnerWindows.cpp); on Windows nothing can run in a child first, so `prepare` must
  /// be empty there.
  Ran CliWith(const std::vector<std::string>& args, const std::function<void()>& prepare) const;

  /// Runs with --json and parses standard output; fails the test when it is not one document.
  json Json(std::vector<std::string> args, int exitCode) const {
    args.emplace_back("--json");
    const Ran run = Cli(args);
    EXPECT_EQ(run.exit, exitCode) << run.err;
    try {
      return json::parse(run.out);
    } catch (const json::exception& error) {
      ADD_FAILURE() << "not JSON: " << error.what() << "\n" << run.out;
      return {};
    }
  }

  /// The program run; a test may run a copy that another user can reach.
  std::string program_ = FLASHWRIGHT_CLI;
};

/// Text for people with the lines the program broke at 80 columns joined again: a line break
/// before an indented line becomes one space. A sentence comes back whole; rows of a table
/// run together, each still whole.
inline std::string Unwrapped(const std::string& text) {
  std::string joined;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' && text.compare(at + 1, 2, "  ") == 0) {
      joined += ' ';
      at = text.find_first_not_of(' ', at + 1) - 1;
    } else {
      joined += text[at];
    }
  }
  return joined;
}

/// A path as the program prints it on this system: "./a.gxb", or ".\\a.gxb" on Windows.
inline std::string Native(std::string path) {
  if (OnWindows()) std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

}  // namespace flashwright::test
