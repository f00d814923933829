#!/usr/bin/env bash
# Builds the two Debian packages, flashwright-cli and flashwright, into dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages check
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DFLASHWRIGHT_BUILD_TESTS=OFF -DFLASHWRIGHT_BUILD_BENCHMARKS=OFF "$@"
cmake --build build-package -j2
rm -rf dist
mkdir -p dist
(cd build-package && cpack -B "$PWD/../dist" >/dev/null)
rm -rf dist/_CPack_Packages
ls dist/*.deb
