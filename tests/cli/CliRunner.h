#pragma once
// Runs the built flashwright-cli as a process in a fresh folder and catches what it
// prints; shared by the command line's test files.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
};

inline std::string Text(const std::optional<Bytes>& bytes) { return bytes ? std::string(bytes->begin(), bytes->end()) : ""; }

inline Bytes BuiltIn(BiosChoice choice) {
  const auto image = BiosImage(choice);
  return Bytes(image.begin(), image.end());
}

class CliTest : public TempDirTest {
 protected:
  /// Runs the program in the test folder, its output and errors caught in files.
  Ran Cli(const std::vector<std::string>& args) const { return CliWith(args, {}); }

  /// The same, with `prepare` run in the child just before the program starts (limits,
  /// another user).
  Ran CliWith(const std::vector<std::string>& args, const std::function<void()>& prepare) const {
    const std::string outPath = (dir_.parent_path() / (dir_.filename().string() + ".out")).string();
    const std::string errPath = (dir_.parent_path() / (dir_.filename().string() + ".err")).string();
    const pid_t child = ::fork();
    if (child == 0) {
      const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(dir_.c_str()) != 0) ::_exit(120);
      if (prepare) prepare();
      std::vector<char*> argv{const_cast<char*>(program_.c_str())};
      for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(program_.c_str(), argv.data());
      ::_exit(121);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    Ran run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Text(ReadFileAt(outPath)), Text(ReadFileAt(errPath))};
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
  }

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

}  // namespace flashwright::test
