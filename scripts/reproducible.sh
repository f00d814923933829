#!/usr/bin/env bash
# Makes every download in dist/ a second time and checks that each is the same bytes as the
# first: the Windows zips and installer (scripts/windows.sh) and the Debian packages
# (scripts/package.sh) of the same commit, their programs linked again, later, in another time
# zone and under another umask, so that nothing of the moment or the machine's settings gets
# into them. Run after scripts/windows.sh and scripts/package.sh, as CI does; it names each
# file whose checksum differs.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f dist/SHA256SUMS ] || { echo "reproducible.sh: no dist/SHA256SUMS: run scripts/windows.sh and scripts/package.sh first" >&2; exit 1; }
first=$(mktemp)
trap 'rm -f "$first"' EXIT
cp dist/SHA256SUMS "$first"
# Without its programs, each build links them again.
rm -f build-windows/src/window/flashwright.exe build-windows/src/cli/flashwright-cli.exe \
  build-windows/packaging/windows/userpath.exe build/src/window/flashwright build/src/cli/flashwright-cli
export TZ=Pacific/Kiritimati
umask 0077
bash scripts/windows.sh --package-only > /dev/null
bash scripts/package.sh > /dev/null
if ! diff -u "$first" dist/SHA256SUMS; then
  echo "reproducible.sh: a second build of the same commit made other bytes (above)" >&2
  exit 1
fi
echo "reproducible.sh: the second build made the same $(wc -l < dist/SHA256SUMS) files, byte for byte"
