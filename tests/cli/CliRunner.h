#pragma once
// Runs the built flashwright-cli as a process in a fresh folder and catches what it
// prints; shared by the command line's test files, on Linux and on Windows.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/Programs.h"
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

  /// The same, with the file `input` on its standard input.
  Ran CliFed(const std::vector<std::string>& args, const std::string& input) const {
#ifdef _WIN32
    return Started(args, input);
#else
    return CliWith(args, [input] {
      const int fd = ::open(input.c_str(), O_RDONLY);
      if (fd < 0 || ::dup2(fd, 0) < 0) ::_exit(123);
    });
#endif
  }

#ifdef _WIN32
  /// The program started the way the program itself starts others, its input a file.
  Ran Started(const std::vector<std::string>& args, const std::string& input = {}) const {
    const std::string outPath = folder_ + ".out", errPath = folder_ + ".err";
    std::vector<std::string> argv{program_};
    argv.insert(argv.end(), args.begin(), args.end());
    const int exit = cli::RunProgram(argv, folder_, {}, {input.empty() ? cli::NullDevice() : input, outPath, errPath});
    Ran run{exit, Text(ReadFileAt(outPath)), Text(ReadFileAt(errPath))};
    std::filesystem::remove(FsPath(outPath));
    std::filesystem::remove(FsPath(errPath));
    return run;
  }
  Ran CliWith(const std::vector<std::string>& args, const std::function<void()>& prepare) const {
    EXPECT_FALSE(prepare) << "nothing can run in a child before the program on Windows";
    return Started(args);
  }
#else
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
#endif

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
#ifdef _WIN32
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  return path;
}

}  // namespace flashwright::test
