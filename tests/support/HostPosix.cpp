// The tests' facts of a POSIX system, and the helpers only POSIX systems offer.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/PosixSupport.h"
#include "support/TestSupport.h"

namespace flashwright::test {

bool OnWindows() { return false; }

std::int32_t AlreadyThereCode() { return codes::FileExists; }

std::filesystem::path FsPath(const std::string& utf8) { return std::filesystem::path(utf8); }

void SpeakTheTestsLanguage() {
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::unsetenv("LANGUAGE");
}

bool ProcessRuns(long long id) {
  // Signal 0 delivers nothing and just asks whether the process can be signalled.
  if (::kill(static_cast<pid_t>(id), 0) != 0) return false;
  // One that has ended waits, dead, for its parent to reap it: "pid (command) Z ...".
  std::stringstream stat;
  stat << std::ifstream("/proc/" + std::to_string(id) + "/stat").rdbuf();
  const std::string text = stat.str();
  // The command may itself hold a ')', so the last one counts. In "7 (sh) Z 1" it is at 5 and the
  // state at 7. Where there is no such file, the text is empty and the answer from kill stands.
  const std::size_t end = text.rfind(')');
  return end == std::string::npos || end + 2 >= text.size() || (text[end + 2] != 'Z' && text[end + 2] != 'X');
}

int RunInChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    int status = 111;
    try {
      status = body();
    } catch (...) {
      // An exception must not unwind into the copy of the test framework in the child, so it
      // becomes a status of its own.
      status = 112;
    }
    ::_exit(status);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Just the low eight bits of a status come through, so `body` should return 0 to 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunUnprivileged(const std::filesystem::path& folder, const std::function<int()>& body) {
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  return RunInChild([&] {
    if (::geteuid() == 0) {
      const uid_t nobody = 65534;
      // The group goes first: once the user is no longer root, the process may not change its
      // group.
      if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0) return 90;
    }
    // access checks the real user, not the effective one, which is why the real ids were changed
    // too.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return kFolderUnreachable;
    return body();
  });
}

void CheckTypesWhileDescriptorsAreFree() {
  (void)ByteFile::TryOpenForReading("/");
  const IoFailure failure(4, "/");
  (void)SummarizeFailure(failure);
}

}  // namespace flashwright::test
