// The program: hands its arguments and standard streams to the command line, which returns
// its exit code. A command that a signal stopped ends by that signal, once it has cleaned up,
// as a shell expects of a program it stopped.
#include <signal.h>

#include <iostream>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  const int code = flashwright::cli::Run(argc, argv, std::cout, std::cerr, flashwright::cli::StandardColumns());
  if (code > 128 && code < 128 + NSIG) {
    const int signal = code - 128;
    std::cout.flush();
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
