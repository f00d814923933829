// A MAME for the tests of emulate and of the window, which runs no machine. Told by its
// environment, it:
// - FLASHWRIGHT_STANDIN_RECORDS: writes into that folder a file named after its process id
//   that holds its process id, its working folder and each of its arguments, a line each;
// - FLASHWRIGHT_STANDIN_STARTED: writes its process id into that file;
// - FLASHWRIGHT_STANDIN_FAIL: prints a line, then that text as its last line, and exits 2;
// - FLASHWRIGHT_STANDIN_QUIT: exits 0 once that file is there, as MAME does when its user quits.
// Otherwise it runs until it is ended, as MAME's window does until the user quits it. Each file
// it writes takes its place whole, so that a test never reads half of one.
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

long long ProcessId() {
#ifdef _WIN32
  return static_cast<long long>(GetCurrentProcessId());
#else
  return static_cast<long long>(::getpid());
#endif
}

void RunUntilQuit(const char* quit) {
  while (quit == nullptr || *quit == '\0' || !std::filesystem::exists(quit))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void WriteWhole(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path pending = path.string() + ".new";
  std::ofstream(pending, std::ios::binary) << text;
  std::filesystem::rename(pending, path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string id = std::to_string(ProcessId());
  if (const char* records = std::getenv("FLASHWRIGHT_STANDIN_RECORDS"); records != nullptr && *records != '\0') {
    std::string record = id + "\n" + std::filesystem::current_path().string() + "\n";
    for (int i = 1; i < argc; ++i) record += std::string(argv[i]) + "\n";
    WriteWhole(std::filesystem::path(records) / (id + ".txt"), record);
  }
  if (const char* started = std::getenv("FLASHWRIGHT_STANDIN_STARTED"); started != nullptr && *started != '\0')
    WriteWhole(started, id);
  if (const char* failure = std::getenv("FLASHWRIGHT_STANDIN_FAIL"); failure != nullptr && *failure != '\0') {
    std::printf("stand-in MAME starting\n%s\n", failure);
    return 2;
  }
  RunUntilQuit(std::getenv("FLASHWRIGHT_STANDIN_QUIT"));
  return 0;
}
