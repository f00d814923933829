// The program started the way the program itself starts others (CreateProcessW), its
// standard streams files.
#include "CliRunner.h"
#include "cli/Programs.h"
#include "firmware/Paths.h"

namespace flashwright::test {
namespace {

// Standard output and error go to files named after the folder with .out and .err added, so they
// lie beside it and not among the files a command writes there. The names are fixed, so two runs
// on one folder must not overlap.
Ran Started(const std::string& program, const std::string& folder, const std::vector<std::string>& args,
            const std::string& input) {
  const std::string outPath = folder + ".out", errPath = folder + ".err";
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  // With no input path, standard input reads from the null device.
  const int exit = cli::RunProgram(argv, folder, {}, {input.empty() ? NullDevice() : input, outPath, errPath});
  Ran run{exit, Text(ReadFileAt(outPath)), Text(ReadFileAt(errPath))};
  std::filesystem::remove(FsPath(outPath));
  std::filesystem::remove(FsPath(errPath));
  return run;
}

}  // namespace

Ran CliTest::CliFed(const std::vector<std::string>& args, const std::string& input) const {
  return Started(program_, folder_, args, input);
}

Ran CliTest::CliWith(const std::vector<std::string>& args, const std::function<void()>& prepare) const {
  // A prepare that is given fails the test without stopping it; the program then runs unprepared.
  EXPECT_FALSE(prepare) << "nothing can run in a child before the program on Windows";
  return Started(program_, folder_, args, {});
}

}  // namespace flashwright::test
