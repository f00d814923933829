#!/usr/bin/env bash
# The installer as a Windows user and a script meet it, under Wine: a silent install per user
# puts both programs, the Start menu's shortcut, the uninstall entry and the App Paths entries
# in place; the installed command line writes the bytes the Linux one writes; the installed
# window opens; a second install goes over the first; /ADDTOPATH=1 puts the command line on
# the user's PATH beside what was there; the silent uninstall leaves no file, shortcut or entry
# of the program's, gives PATH back as it was, and keeps the user's bios slots.
# Usage: installer_test.sh SETUP.EXE LINUX-CLI (WINEPREFIX set; the window needs DISPLAY).
set -euo pipefail
setup=$(realpath "$1")
linux_cli=$(realpath "$2")
fail() { echo "$setup: $*" >&2; exit 1; }
unix() { winepath -u "$(wine cmd /c echo "%$1%" 2> /dev/null | tr -d '\r')" 2> /dev/null; }
query() {  # query KEY [VALUE]: what `reg query` prints, with Unix line ends
  wine reg query "$@" 2> /dev/null | tr -d '\r'
}
value() {  # value KEY NAME: one value's data, empty when there is none
  query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

installed=$(unix LOCALAPPDATA)/Programs/Flashwright
shortcut="$(unix APPDATA)/Microsoft/Windows/Start Menu/Programs/Flashwright 2.lnk"
slots=$(unix APPDATA)/Flashwright/bios
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Flashwright'
app_paths='HKCU\Software\Microsoft\Windows\CurrentVersion\App Paths'
folder='C:\users\'"$(wine cmd /c echo %USERNAME% 2> /dev/null | tr -d '\r')"'\AppData\Local\Programs\Flashwright'
[ ! -e "$installed" ] || fail "a Flashwright is installed already in $installed"
[ ! -e "$slots" ] || fail "$slots is there already, and would change what the command line writes"
# The slot and the PATH this test makes are taken away however it ends.
trap 'rm -rf "$(dirname "$slots")"; wine reg delete "HKCU\Environment" /v Path /f > /dev/null 2>&1 || true' EXIT

# A user's PATH of their own, which the installer must keep as it is.
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\Tools;%USERPROFILE%\bin' /f > /dev/null 2>&1
wine "$setup" /S /ADDTOPATH=1 || fail "the silent install failed with status $?"
for file in flashwright.exe bin/flashwright-cli.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll LICENSE.txt; do
  [ -f "$installed/$file" ] || fail "installed no $file"
done
[ ! -e "$installed/flashwright-cli.exe" ] || fail "the command line stands beside the DLLs, which PATH would offer to other programs"
[ -f "$shortcut" ] || fail "made no Start menu shortcut"
strings -el "$shortcut" | grep -qF "$folder\\flashwright.exe" || fail "the shortcut does not start $folder\\flashwright.exe"
for name in DisplayName:'Flashwright 2' Publisher:Flashwright DisplayVersion:"$(wine "$installed/bin/flashwright-cli.exe" --version | tr -d '\r' | grep -o '[0-9][0-9.]*' | head -1)" \
            DisplayIcon:"$folder\\flashwright.exe,0" QuietUninstallString:"\"$folder\\uninstall.exe\" /S" \
            UninstallString:"\"$folder\\uninstall.exe\""; do
  got=$(value "$uninstall_key" "${name%%:*}")
  [ "$got" = "${name#*:}" ] || fail "the uninstall entry's ${name%%:*} is '$got', not '${name#*:}'"
done
size=$(value "$uninstall_key" EstimatedSize)
[ $((size)) -gt 10000 ] || fail "the uninstall entry's EstimatedSize is $size KB"
[ "$(value "$app_paths\\flashwright.exe" '(Default)')" = "$folder\\flashwright.exe" ] ||
  query "$app_paths\\flashwright.exe" | grep -qF "$folder\\flashwright.exe" || fail "no App Paths entry for flashwright.exe"
path=$(value 'HKCU\Environment' Path)
[ "$path" = 'C:\Tools;%USERPROFILE%\bin;'"$folder"'\bin' ] || fail "PATH is '$path' after the install"

# The installed command line, where PATH finds it, writes what the Linux one writes.
bash "$(dirname "$0")/same_bytes.sh" "$linux_cli" "$installed/bin/flashwright-cli.exe" > /dev/null ||
  fail "the installed command line writes other bytes than the Linux one"
# The installed window shows and stays up until it is closed.
bash "$(dirname "$0")/window_shows.sh" "$installed" || fail "the installed flashwright.exe showed no window"

# Installed again over itself, as an upgrade is: the same files, one entry, PATH once.
mkdir -p "$slots"
head -c 32768 /dev/urandom > "$slots/stock157.bin"
wine "$setup" /S || fail "the second install failed with status $?"
[ -f "$installed/flashwright.exe" ] && [ -f "$installed/bin/flashwright-cli.exe" ] || fail "the second install lost a program"
[ "$(value 'HKCU\Environment' Path)" = "$path" ] || fail "PATH is '$(value 'HKCU\Environment' Path)' after the second install"
[ "$(query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' | grep -c 'Uninstall\\Flashwright$')" -eq 1 ] ||
  fail "more than one uninstall entry"

# The quiet uninstall string, as Settings and scripts run it; the uninstaller copies itself
# away and returns at once, so its work is waited for.
quiet=$(value "$uninstall_key" QuietUninstallString)
program=${quiet#\"}
program=${program%%\"*}
wine "$program" ${quiet##*\" } > /dev/null 2>&1 || fail "the quiet uninstall ($quiet) failed"
for _ in $(seq 150); do
  [ -e "$installed" ] || break
  sleep 0.2
done
[ ! -e "$installed" ] || fail "the uninstall left $(cd "$installed" && find . -mindepth 1 | head -5 | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
! query "$uninstall_key" > /dev/null || fail "the uninstall left its entry"
! query "$app_paths\\flashwright.exe" > /dev/null || fail "the uninstall left the App Paths entry"
[ "$(value 'HKCU\Environment' Path)" = 'C:\Tools;%USERPROFILE%\bin' ] ||
  fail "PATH is '$(value 'HKCU\Environment' Path)' after the uninstall"
[ -f "$slots/stock157.bin" ] || fail "the uninstall took the user's bios slot"
echo "$setup: installs, upgrades and uninstalls per user; $(du -k "$setup" | cut -f1) KB"
