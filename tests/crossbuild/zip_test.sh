#!/usr/bin/env bash
# A zip a Windows user unpacks: one folder named as the zip and what it holds, texts with
# CRLF line ends, no debug section left in a program or a DLL, each program's manifest (long
# paths), every DLL that a program or a DLL in it imports either Windows' own or in the zip
# itself, and each program starting from the folder it is unpacked into.
# The window's zip carries Qt's own catalogue of each language the build found (LANGUAGES, its
# languages.txt) that Qt has one for (in QT-CATALOGUES).
# Usage: zip_test.sh ZIP LANGUAGES QT-CATALOGUES (Wine runs the programs; the window needs DISPLAY).
set -euo pipefail
zip=$(realpath "$1")
languages=$2 qt_catalogues=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$zip: $*" >&2; exit 1; }

texts=(LICENSE.txt README.txt)
expected=(LICENSE.txt README.txt flashwright-cli.exe)
if [[ $(basename "$zip") != flashwright-cli-* ]]; then
  texts+=(GPL-3.0-only.txt LGPL-3.0-only.txt THIRD-PARTY.txt)
  expected+=(GPL-3.0-only.txt LGPL-3.0-only.txt THIRD-PARTY.txt flashwright.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
             libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll)
  while IFS= read -r language; do
    [ ! -f "$qt_catalogues/qtbase_$language.qm" ] || expected+=("translations/qtbase_$language.qm")
  done < "$languages"
fi
top=$(basename "$zip" .zip)
unzip -Z1 "$zip" | grep -qv "^$top/" && fail "holds files outside the folder $top/"
held=$(unzip -Z1 "$zip" | sed "s|^$top/||" | LC_ALL=C sort | tr '\n' ' ')
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort | tr '\n' ' ')
[ "$held" = "$wanted" ] || fail "holds $held; expected $wanted"
unzip -q "$zip" -d "$work"
work=$work/$top
for text in "${texts[@]}"; do
  lines=$(wc -l < "$work/$text")
  [ "$lines" -gt 0 ] && [ "$(grep -c $'\r$' "$work/$text")" -eq "$lines" ] || fail "$text has lines without CRLF"
  ! grep -q '@[A-Z_]*@' "$work/$text" || fail "$text still holds a placeholder"
done

# Nothing a program does not need at run time: no debug sections.
while IFS= read -r binary; do
  ! x86_64-w64-mingw32-objdump -h "$work/$binary" | grep -q ' \.debug' || fail "$binary keeps debug sections"
done < <(cd "$work" && find . -iname '*.exe' -o -iname '*.dll' | sed 's|^\./||')
# Each program tells Windows that it takes long paths, in the manifest among its resources.
for program in flashwright-cli.exe flashwright.exe; do
  [ -f "$work/$program" ] || continue
  wrestool -x --raw --type=24 "$work/$program" | grep -q '<longPathAware[^>]*>true</longPathAware>' ||
    fail "$program has no manifest that declares long paths"
done

# Every DLL imported is one that comes with Windows or one the zip holds.
windows_dlls='^(advapi32|authz|bcrypt|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|mpr|msvcrt|netapi32|ntdll|ole32|oleaut32|shcore|shell32|shlwapi|ucrtbase|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-.*)\.dll$'
held_dlls=$(cd "$work" && find . -iname '*.dll' -printf '%f\n' | tr 'A-Z' 'a-z')
while IFS= read -r binary; do
  imports=$(x86_64-w64-mingw32-objdump -p "$work/$binary" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  [ -n "$imports" ] || fail "$binary imports nothing, which cannot be"
  for dll in $imports; do
    [[ $dll =~ $windows_dlls ]] || grep -qxF "$dll" <<<"$held_dlls" ||
      fail "$binary needs $dll, which neither Windows nor the zip has"
  done
done < <(cd "$work" && find . -iname '*.exe' -o -iname '*.dll' | sed 's|^\./||')

version=$(cd "$work" && wine flashwright-cli.exe --version | tr -d '\r')
[[ $version == *"for Windows x86_64"* ]] || fail "--version says '$version'"
# The window shows and stays up until it is closed.
[ ! -f "$work/flashwright.exe" ] || bash "$(dirname "$0")/window_shows.sh" "$work" || fail "flashwright.exe showed no window"
echo "$zip: $(unzip -Z1 "$zip" | wc -l) files, every import found, $version"
