#!/usr/bin/env bash
# Builds everything and runs every test, every warning an error (the "default" preset, in
# build/). Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages test
configure default "$@"
build default
run_tests default
