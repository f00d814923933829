#!/usr/bin/env bash
# Builds every test and the fuzz targets with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, -O1, the "sanitize" preset, in build-sanitize/) and runs every test; the first fault
# a sanitizer finds fails the run. scripts/fuzz.sh runs the fuzz targets of the same build.
# Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages test check
configure sanitize "$@"
build sanitize
run_tests sanitize
