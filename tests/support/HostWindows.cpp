// The tests' facts of Windows.
#include <windows.h>

#include <cstdlib>

#include "support/TestSupport.h"

namespace flashwright::test {

bool OnWindows() { return true; }

// The system's own code for a file made where one already is, as Windows gives it.
std::int32_t AlreadyThereCode() { return codes::AlreadyExists; }

bool ProcessRuns(long long id) {
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
  if (process == nullptr) return false;
  const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return runs;
}

// The standard library reads a narrow path in the local code page; the program's are UTF-8.
std::filesystem::path FsPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The display language of a Windows program is the user's, which no variable changes; under
// Wine it follows the locale of the Unix process, which these variables give each program.
void SpeakTheTestsLanguage() {
  _putenv_s("LC_ALL", "C.UTF-8");
  _putenv_s("LANGUAGE", "");
}

}  // namespace flashwright::test
