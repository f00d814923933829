#!/usr/bin/env bash
# Static analysis with clang-tidy and the committed .clang-tidy over every source file of
# the project that the build compiles; any finding fails. Uses build/ (configured here), and
# build-fuzz/ for the fuzz targets once scripts/fuzz.sh has made it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages clang-tidy
cmake -S . -B build -DFLASHWRIGHT_BUILD_TESTS=ON >/dev/null
# The generated sources (moc, the embedded bios) must exist before they are analysed.
cmake --build build -j2
run-clang-tidy -p build -j2 -quiet "$PWD/(src|tests|bench)/"
# The fuzz targets are compiled only by the clang build that scripts/fuzz.sh makes.
if [ -f build-fuzz/compile_commands.json ]; then
  run-clang-tidy -p build-fuzz -j2 -quiet "$PWD/fuzz/"
fi
