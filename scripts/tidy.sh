#!/usr/bin/env bash
# Static analysis with clang-tidy and the committed .clang-tidy over every source file of
# the project; any finding fails. Uses build/ (configured and built here) and, for the fuzz
# targets that only clang compiles, a compile database of their own in build-tidy-fuzz/
# (configured here, never built).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages test check
cmake -S . -B build -DFLASHWRIGHT_BUILD_TESTS=ON >/dev/null
# The generated sources (moc, the embedded bios) must exist before they are analysed.
cmake --build build -j2
run-clang-tidy -p build -j2 -quiet "$PWD/(src|tests|bench)/"
CC=clang CXX=clang++ cmake -S . -B build-tidy-fuzz -DFLASHWRIGHT_BUILD_FUZZERS=ON -DFLASHWRIGHT_BUILD_WINDOW=OFF \
  -DFLASHWRIGHT_BUILD_TESTS=OFF -DFLASHWRIGHT_BUILD_BENCHMARKS=OFF >/dev/null
run-clang-tidy -p build-tidy-fuzz -j2 -quiet "$PWD/fuzz/"
