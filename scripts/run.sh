#!/usr/bin/env bash
# Builds the program and starts it. Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages
cmake -S . -B build "$@"
cmake --build build -j2 --target flashwright flashwright-cli
exec build/src/window/flashwright
