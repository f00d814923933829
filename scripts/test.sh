#!/usr/bin/env bash
# Builds everything and runs every test. Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages test
cmake -S . -B build -DFLASHWRIGHT_BUILD_TESTS=ON -DFLASHWRIGHT_WERROR=OFF "$@"
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2
