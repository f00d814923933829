/*
 * Passes the arguments and output streams to Run, whose result becomes the exit status.
 */
#include <iostream>

#include "cli/Cli.h"

int main(int argc, char** argv) { return flashwright::cli::Run(argc, argv, std::cout, std::cerr); }
