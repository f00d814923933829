#!/usr/bin/env bash
# Builds the two Debian packages, flashwright-cli and flashwright, into dist/, from the
# Release build that scripts/test.sh builds and tests (build/), and lists their checksums
# with those of the rest of dist/ in dist/SHA256SUMS.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages check
# The packages' files carry the last commit's time, and their folders the modes of umask 022
# (as dpkg-buildpackage sets it) whatever the caller's, so that the same sources give the same
# bytes, and a package never installs a folder that only root can read.
export_source_date
umask 022
[ -f build/CMakeCache.txt ] || configure default
build default
rm -rf dist/*.deb dist/_CPack_Packages
mkdir -p dist
(cd build && cpack -B "$PWD/../dist" >/dev/null)
rm -rf dist/_CPack_Packages
write_checksums
ls dist/*.deb
