// The program started the way the program itself starts others (CreateProcessW), its
// standard streams files.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "CliRunner.h"
#include "emulator/Programs.h"
#include "firmware/IoFailure.h"
#include "firmware/Paths.h"
#include "firmware/WindowsText.h"

namespace flashwright::test {
namespace {

// Removes a file the program wrote its stream to. Wine may let a program's handles go a moment
// after the program is seen to end (as a virus scanner may on Windows), so a sharing violation
// is waited out for a while.
void Discard(const std::string& path) {
  for (int attempt = 0; attempt < 250; ++attempt) {
    if (DeleteFileW(SystemPath(path).c_str()) || GetLastError() != ERROR_SHARING_VIOLATION) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ADD_FAILURE() << path << " is still held open 5 s after the program ended";
}

Ran Started(const std::string& program, const std::string& folder, const std::vector<std::string>& args,
            const std::string& input) {
  // Names of their own for each run: a file still held from the last run cannot be its next one.
  static std::atomic<int> runs{0};
  const std::string stem = folder + "." + std::to_string(++runs);
  const std::string outPath = stem + ".out", errPath = stem + ".err";
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  const emulator::Streams streams{input.empty() ? NullDevice() : input, outPath, errPath};
  // Wine, loaded, may fail to start a process with its internal error 1359 now and then,
  // before the program runs at all; a user of Windows would start it again.
  int exit = 0;
  for (int attempt = 1;; ++attempt) {
    try {
      exit = emulator::RunProgram(argv, folder, {}, streams);
      break;
    } catch (const IoFailure& failure) {
      if (failure.code() != ERROR_INTERNAL_ERROR || attempt == 3) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }
  Ran run{exit, Text(ReadFileAt(outPath)), Text(ReadFileAt(errPath))};
  Discard(outPath);
  Discard(errPath);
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
