#!/usr/bin/env bash
# Builds Flashwright for 64-bit Windows with mingw-w64 (the "windows" preset, in
# build-windows/): the window against a Qt for Windows built once per machine
# (scripts/qt-windows.sh) and the command line; runs the Windows tests under Wine in a private
# prefix, the window's on an Xvfb display; checks that the Windows and the Linux build write
# the same bytes; and makes in dist/ two zips, flashwright-VERSION-windows-x64.zip (both
# programs, with Qt's DLLs) and flashwright-cli-VERSION-windows-x64.zip (the command line
# alone, one .exe), the installer flashwright-VERSION-windows-x64-setup.exe, and their
# checksums in dist/SHA256SUMS, each the same bytes from the same commit. Extra arguments go to
# CMake's configure step for Windows.
#   bash scripts/windows.sh                  # builds, tests, makes dist/
#   bash scripts/windows.sh --package-only   # links the programs and makes dist/ again, no test
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
package_only=false
if [ "${1:-}" = --package-only ]; then
  package_only=true
  shift
fi
install_missing_packages windows ${FLASHWRIGHT_INSTALLER_SHOTS:+look}
# Every file made carries the time of the last commit, not the build's: strip writes it into
# each program's and DLL's header, the zips into their entries and NSIS into the installer.
export_source_date
stamp=$SOURCE_DATE_EPOCH
qt=$(bash scripts/qt-windows.sh)
configure windows -DCMAKE_PREFIX_PATH="$qt" "$@"
version=$(sed -n 's/^project(Flashwright VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# The languages the build found, and where it took Qt's own catalogues of them from.
languages=build-windows/languages.txt
qt_catalogues=$(sed -n 's/^FLASHWRIGHT_QT_TRANSLATIONS:PATH=//p' build-windows/CMakeCache.txt)
if $package_only; then
  build windows flashwright flashwright-cli userpath
else
  build windows
  # The Linux program the Windows one is compared with, built where the tests build it.
  [ -f build/CMakeCache.txt ] || configure default
  build default flashwright-cli

  # Wine takes its language from the Unix locale, where one is installed: the tests and checks
  # below read English, whatever the desktop speaks.
  export LC_ALL=C.UTF-8
  unset LANGUAGE
  # Wine keeps its prefix in the build folder, never in the user's ~/.wine; its first start
  # makes the prefix and, without a display, complains of windows it cannot open. Its windows
  # go to a virtual display of their own.
  export WINEPREFIX="$PWD/build-windows/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  start_virtual_display 1280x1024x24 96
  # Wine waits for a window manager's word before a window counts as shown and active, and
  # would wait seconds for each of the window's tests without one.
  openbox > /dev/null 2>&1 &
  window_manager=$!
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init > build-windows/wineboot.log 2>&1 || { cat build-windows/wineboot.log; exit 1; }
  fi
  # One Wine server and its services for every test, stopped at the end: started by a test,
  # they would keep ctest waiting for that test's output to close. The server wineboot left
  # ends first.
  wineserver --wait
  wineserver --persistent
  wine cmd /c exit > /dev/null 2>&1 < /dev/null
  trap 'wineserver --kill; kill "$window_manager" 2>/dev/null; stop_virtual_display' EXIT
  # Wine enters the system's faces into the prefix's font table at each start, Debian's CJK faces
  # among them (the windows group of packages.sh installs them), but none under the names of the
  # faces Windows has for Japanese and Korean, which Qt looks for first for a letter its own face
  # lacks ("MS UI Gothic", then "Gulim"): without them Qt takes the first face of its list that has
  # the letter, a Hong Kong Han beside a Korean kana. Debian has no Microsoft face; its own stand
  # in for them, as Wine's font replacements, so the window under Wine draws as on Windows.
  for replacement in "MS UI Gothic=Noto Sans CJK JP" "Gulim=Noto Sans CJK KR"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${replacement%%=*}" /d "${replacement#*=}" /f > /dev/null 2>&1
  done
  run_tests windows
  bash tests/crossbuild/same_bytes.sh build/src/cli/flashwright-cli build-windows/src/cli/flashwright-cli.exe
  # The stand-ins serve Qt's window alone: Wine links Tahoma, the installer's face, to the faces
  # named above, and a CJK face's taller lines there would measure the installer's pages as no
  # Windows does.
  wine reg delete 'HKCU\Software\Wine\Fonts\Replacements' /f > /dev/null 2>&1
fi

# README.txt, and LICENSE.txt, Flashwright's licence itself (the copyright and the terms of the
# Debian copyright file's paragraph for every file), with Windows' line ends.
texts() {  # texts FOLDER
  sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' packaging/windows/README.txt > "$1/README.txt"
  awk '/^Files: \*$/ { files = 1; next }
       files && /^$/ { exit }
       files && /^Copyright:/ { sub(/^Copyright: */, ""); print "Flashwright 2"; print ""; print "Copyright " $0; print "" }
       files && /^License:/ { terms = 1; next }
       files && terms && /^ / { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }' packaging/copyright |
    sed -e 's/$/\r/' > "$1/LICENSE.txt"
}
pack() {  # pack FOLDER ZIP: the folder itself and every file in it, in a fixed order, time and mode
  rm -f "$2"
  chmod -R u=rwX,go=rX "$1"
  find "$1" -exec touch -d "@$stamp" {} +
  (cd "$(dirname "$1")" && find "$(basename "$1")" -type f | LC_ALL=C sort | TZ=UTC zip -q -X -D "$OLDPWD/$2" -@)
}
mkdir -p dist

# Each zip holds one folder named as the zip, so that "Extract all" makes one folder.
staging=build-windows/zip-cli/flashwright-cli-$version-windows-x64
rm -rf "$(dirname "$staging")"
mkdir -p "$staging"
x86_64-w64-mingw32-strip -o "$staging/flashwright-cli.exe" build-windows/src/cli/flashwright-cli.exe
texts "$staging"
pack "$staging" "dist/flashwright-cli-$version-windows-x64.zip"

staging=build-windows/zip/flashwright-$version-windows-x64
rm -rf "$(dirname "$staging")"
cmake --install build-windows --prefix "$staging" --strip > /dev/null
# --strip strips the programs only: Qt's and the compiler's DLLs keep their debug sections.
find "$staging" -iname '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
texts "$staging"
# Qt is LGPL-3: its licence, where its source is, and how to put another build in its place.
package=$(dpkg-query -W -f='${Version}' qt6-base-dev)
sed -e "s/@QT_PACKAGE_VERSION@/$package/g" -e "s/@QT_VERSION@/${package%%+*}/g" -e 's/$/\r/' \
  packaging/windows/THIRD-PARTY.txt > "$staging/THIRD-PARTY.txt"
for licence in LGPL-3.0-only GPL-3.0-only; do
  sed -e 's/\r$//' -e 's/$/\r/' "$qt/LICENSES/$licence.txt" > "$staging/$licence.txt"
done
pack "$staging" "dist/flashwright-$version-windows-x64.zip"

# The installer holds the zip's files, the command line alone in bin; the uninstaller deletes
# each file the installer wrote, and both look at each for a running program, by lists made
# here from the folder.
installer=build-windows/installer
rm -rf "$installer"
mkdir -p "$installer"
: > "$installer/files.nsh"
: > "$installer/unfiles.nsh"
: > "$installer/inuse.nsh"
while IFS= read -r file; do
  target=$file
  [ "$file" != flashwright-cli.exe ] || target=bin/flashwright-cli.exe
  folder=$(dirname "$target")
  [ "$folder" = . ] && folder="" || folder="\\${folder//\//\\}"
  printf 'SetOutPath "$INSTDIR%s"\nFile "/oname=$INSTDIR\\%s" "%s"\n' "$folder" "${target//\//\\}" "$PWD/$staging/$file" >> "$installer/files.nsh"
  printf 'Delete "$INSTDIR\\%s"\n' "${target//\//\\}" >> "$installer/unfiles.nsh"
  printf '!insertmacro InUse "%s"\n' "${target//\//\\}" >> "$installer/inuse.nsh"
done < <(cd "$staging" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
(cd "$staging" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r) |
  while IFS= read -r folder; do printf 'RMDir "$INSTDIR\\%s"\n' "${folder//\//\\}"; done >> "$installer/unfiles.nsh"
# It speaks English and every language the programs speak (the build's list), each from its
# own file; a language of the programs with none stops the build rather than speak English.
{
  printf '!include "%s"\n' "$PWD/packaging/windows/languages/en.nsh"
  while IFS= read -r language; do
    [ -n "$language" ] || continue
    words=packaging/windows/languages/$language.nsh
    if [ ! -f "$words" ]; then
      echo "windows.sh: the installer has no words in the language '$language': write $words (en.nsh says how)" >&2
      exit 1
    fi
    printf '!include "%s"\n' "$PWD/$words"
  done < "$languages"
} > "$installer/languages.nsh"
# Its own PATH editor, which it carries and never installs.
x86_64-w64-mingw32-strip -o "$installer/userpath.exe" build-windows/packaging/windows/userpath.exe
touch -d "@$stamp" "$installer/userpath.exe"
setup=dist/flashwright-$version-windows-x64-setup.exe
nsis=(makensis -V2 -WX -DVERSION="$version" -DSTAGING="$PWD/$staging" -DLISTS="$PWD/$installer"
      -DAPP_ID="$(sed -n 's/.*FLASHWRIGHT_APP_ID "\(.*\)".*/\1/p' CMakeLists.txt)"
      -DHOMEPAGE="$(sed -n 's/^project(.*HOMEPAGE_URL "\([^"]*\)".*/\1/p' CMakeLists.txt)"
      -DICON="$PWD/share/icons/example.flashwright.Flashwright.ico" -DUSERPATH="$PWD/$installer/userpath.exe")
# The uninstaller first, alone, with a version record of its own; then the installer, which
# carries it.
"${nsis[@]}" -DUNINSTALLER="$PWD/$installer/uninstall.exe" packaging/windows/installer.nsi
rm -f "$installer/uninstall.exe.maker.exe"
touch -d "@$stamp" "$installer/uninstall.exe"
"${nsis[@]}" -DUNINSTALLER_FILE="$PWD/$installer/uninstall.exe" -DOUTFILE="$PWD/$setup" packaging/windows/installer.nsi

if ! $package_only; then
  bash tests/crossbuild/zip_test.sh "dist/flashwright-cli-$version-windows-x64.zip" "$languages" "$qt_catalogues"
  bash tests/crossbuild/zip_test.sh "dist/flashwright-$version-windows-x64.zip" "$languages" "$qt_catalogues"
  python3 tests/crossbuild/userpath_test.py "$installer/userpath.exe" build-windows/tests/installer_probe.exe
  bash tests/crossbuild/installer_test.sh "$setup" build/src/cli/flashwright-cli
  # FLASHWRIGHT_INSTALLER_SHOTS=FOLDER keeps a picture of every page in every language there.
  bash tests/crossbuild/installer_pages.sh "$setup" build-windows/tests/installer_probe.exe \
    "$languages" ${FLASHWRIGHT_INSTALLER_SHOTS:+"$FLASHWRIGHT_INSTALLER_SHOTS"}
fi
write_checksums
