// The tests' facts of a POSIX system.
#include "support/TestSupport.h"

namespace flashwright::test {

bool OnWindows() { return false; }

const char* NullDevicePath() { return "/dev/null"; }

std::int32_t AlreadyThereCode() { return codes::FileExists; }

std::filesystem::path FsPath(const std::string& utf8) { return std::filesystem::path(utf8); }

}  // namespace flashwright::test
