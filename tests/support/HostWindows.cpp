// The tests' facts of Windows.
#include "support/TestSupport.h"

namespace flashwright::test {

bool OnWindows() { return true; }

// The system's own code for a file made where one already is, as Windows gives it.
std::int32_t AlreadyThereCode() { return codes::AlreadyExists; }

// The standard library reads a narrow path in the local code page; the program's are UTF-8.
std::filesystem::path FsPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace flashwright::test
