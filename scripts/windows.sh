#!/usr/bin/env bash
# Builds flashwright-cli for 64-bit Windows with mingw-w64 (the "windows" preset, in
# build-windows/), runs the Windows tests under Wine in a private prefix, checks that the
# Windows and the Linux build write the same bytes, and packs
# dist/flashwright-cli-VERSION-windows-x64.zip. Extra arguments go to CMake's configure step
# for Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages windows
configure windows "$@"
build windows
# The Linux program the Windows one is compared with, built where the tests build it.
[ -f build/CMakeCache.txt ] || configure default
build default flashwright-cli

# Wine keeps its prefix in the build folder, never in the user's ~/.wine; its first start
# makes the prefix and, without a display, complains of windows it cannot open.
export WINEPREFIX="$PWD/build-windows/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init > build-windows/wineboot.log 2>&1 || { cat build-windows/wineboot.log; exit 1; }
fi
# One Wine server and its services for every test, stopped at the end: started by a test,
# they would keep ctest waiting for that test's output to close. The server wineboot left
# ends first.
wineserver --wait
wineserver --persistent
wine cmd /c exit > /dev/null 2>&1 < /dev/null
trap 'wineserver --kill' EXIT
run_tests windows
bash tests/windows/same_bytes.sh build/src/cli/flashwright-cli build-windows/src/cli/flashwright-cli.exe

version=$(sed -n 's/^project(Flashwright VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip="dist/flashwright-cli-$version-windows-x64.zip"
staging=build-windows/zip
rm -rf "$staging" "$zip"
mkdir -p "$staging" dist
x86_64-w64-mingw32-strip -o "$staging/flashwright-cli.exe" build-windows/src/cli/flashwright-cli.exe
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' packaging/windows/README.txt > "$staging/README.txt"
sed -e 's/$/\r/' packaging/copyright > "$staging/LICENSE.txt"
# The same sources give the same zip: its files carry the last commit's time.
stamp=$(git log -1 --format=%ct 2>/dev/null || date +%s)
touch -d "@$stamp" "$staging"/*
(cd "$staging" && TZ=UTC zip -q -X -D "$OLDPWD/$zip" flashwright-cli.exe README.txt LICENSE.txt)
bash tests/windows/zip_test.sh "$zip"
