// The program started as a forked child, its standard streams redirected to files.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CliRunner.h"

namespace flashwright::test {

// The file is opened in the child after its chdir, so a relative `input` is looked for in the test
// folder. A failure ends the child with 123, apart from 120 for the redirections and 121 for the
// start itself.
Ran CliTest::CliFed(const std::vector<std::string>& args, const std::string& input) const {
  return CliWith(args, [input] {
    const int fd = ::open(input.c_str(), O_RDONLY);
    if (fd < 0 || ::dup2(fd, 0) < 0) ::_exit(123);
  });
}

Ran CliTest::CliWith(const std::vector<std::string>& args, const std::function<void()>& prepare) const {
  // Beside the test folder and not in it, so the caught streams do not join the files a test looks
  // at.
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
  // A program ended by a signal has no exit code: it gives -1 here, and the signal's number goes
  // in the last field.
  Ran run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Text(ReadFileAt(outPath)), Text(ReadFileAt(errPath)),
          WIFSIGNALED(status) ? WTERMSIG(status) : 0};
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return run;
}

}  // namespace flashwright::test
