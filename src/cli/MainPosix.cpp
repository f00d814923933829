// The program: hands its arguments and standard streams to the command line, which returns
// its exit code. Standard output is checked at the end, as coreutils' tools check it. A
// command that a signal stopped ends by that signal, once it has cleaned up, as a shell
// expects of a program it stopped.
#include <signal.h>

#include <iostream>

#include "cli/Cli.h"
#include "cli/Output.h"
#include "firmware/Disk.h"

int main(int argc, char** argv) {
  flashwright::FailWritesPastTheSizeLimit();
  flashwright::cli::StandardOutput standard;
  std::ostream out(&standard);
  int code = flashwright::cli::Run(argc, argv, out, std::cerr, flashwright::cli::StandardColumns());
  code = standard.Finish(code, std::cerr);
  if (code > 128 && code < 128 + NSIG) {
    const int signal = code - 128;
    std::cerr.flush();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    sigset_t stopped;
    sigemptyset(&stopped);
    sigaddset(&stopped, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &stopped, nullptr);
  }
  return code;
}
