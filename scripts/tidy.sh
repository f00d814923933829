#!/usr/bin/env bash
# Static analysis with clang-tidy and the committed .clang-tidy over every source file of
# the project (src, tests, bench and fuzz); any finding fails. It reads the compile database
# of the "tidy" preset (build-tidy/), configured and never built: every file of the project,
# the fuzz targets' among them, which only clang compiles, each with its own entry (a unity
# build's database would name only its batches).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages test check
configure tidy
run-clang-tidy -p build-tidy -j"$jobs" -quiet "$PWD/(src|tests|bench|fuzz)/"
