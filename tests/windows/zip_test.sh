#!/usr/bin/env bash
# The zip a Windows user unpacks: the program, a README.txt and the licence with CRLF line
# ends, a program that needs no DLL beyond Windows' own and runs from where it is unpacked.
# Usage: zip_test.sh ZIP (the program is run by Wine).
set -euo pipefail
zip=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$zip: $*" >&2; exit 1; }

[ "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = "LICENSE.txt README.txt flashwright-cli.exe " ] ||
  fail "holds $(unzip -Z1 "$zip" | tr '\n' ' ')instead of flashwright-cli.exe, README.txt and LICENSE.txt"
unzip -q "$zip" -d "$work"
for text in README.txt LICENSE.txt; do
  lines=$(wc -l < "$work/$text")
  [ "$lines" -gt 0 ] && [ "$(grep -c $'\r$' "$work/$text")" -eq "$lines" ] || fail "$text has lines without CRLF"
  ! grep -q '@[A-Z]*@' "$work/$text" || fail "$text still holds a placeholder"
done

# Every DLL the program imports comes with Windows.
windows_dlls='^(advapi32|bcrypt|kernel32|msvcrt|shell32|user32|ws2_32|ntdll|ucrtbase|api-ms-win-.*)\.dll$'
imports=$(x86_64-w64-mingw32-objdump -p "$work/flashwright-cli.exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || fail "the program imports nothing, which cannot be"
for dll in $imports; do
  [[ $dll =~ $windows_dlls ]] || fail "flashwright-cli.exe needs $dll, which Windows does not have"
done

version=$(cd "$work" && wine flashwright-cli.exe --version | tr -d '\r')
[[ $version == *"for Windows x86_64"* ]] || fail "--version says '$version'"
echo "$zip: $(unzip -Z1 "$zip" | tr '\n' ' ')- imports $(echo $imports) - $version"
