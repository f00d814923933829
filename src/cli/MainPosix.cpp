// The program: hands its arguments and standard streams to the command line, which returns
// its exit code.
#include <iostream>

#include "cli/Cli.h"

int main(int argc, char** argv) { return flashwright::cli::Run(argc, argv, std::cout, std::cerr); }
