#!/usr/bin/env bash
# Builds the two Debian packages, flashwright-cli and flashwright, into dist/, from the
# Release build that scripts/test.sh builds and tests (build/), and lists their checksums
# with those of the rest of dist/ in dist/SHA256SUMS.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages check
[ -f build/CMakeCache.txt ] || configure default
build default
rm -rf dist/*.deb dist/_CPack_Packages
mkdir -p dist
(cd build && cpack -B "$PWD/../dist" >/dev/null)
rm -rf dist/_CPack_Packages
write_checksums
ls dist/*.deb
