#!/usr/bin/env bash
# The installer as a Windows user and a script meet it, under Wine, silently:
# - an install per user puts both programs, the Start menu's shortcut, the uninstall entry (one
#   publisher, support links) and the App Paths entries in place, with version records that
#   call the installer and the uninstaller what they are; the installed command line writes the
#   bytes the Linux one writes, and the installed window opens, and lies on the screen, its
#   frame included, started from the Start menu at 144 dots per inch;
# - /ADDTOPATH=1 adds the command line's folder to a user PATH of 4,000 characters with
#   %USERPROFILE% entries, as the last entry, keeping the value's type and every other entry;
# - with the window, or a command line, running from the folder, an install and an uninstall
#   exit with code 2 and change nothing;
# - an install over itself keeps the PATH entry where it was, one uninstall entry, the user's
#   bios folder beside the programs and the bios slots;
# - an older version over a newer one is refused with code 2, unless /ALLOWDOWNGRADE=1;
# - the README's silent uninstall returns once it is done: nothing of the program stays, PATH
#   is as it was (and a PATH the installer made is gone), the user's bios slots stay.
# Every failure is told, not only the first. Usage: installer_test.sh SETUP.EXE LINUX-CLI
# (WINEPREFIX set; the window needs DISPLAY).
set -euo pipefail
setup=$(realpath "$1")
linux_cli=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
failed=0
check() {  # check MESSAGE COMMAND...: tells MESSAGE when COMMAND fails, and goes on
  local message=$1
  shift
  "$@" || { echo "$setup: $message" >&2; failed=1; }
}
fail() { echo "$setup: $*" >&2; exit 1; }
unix() { winepath -u "$(wine cmd /c echo "%$1%" 2> /dev/null | tr -d '\r')" 2> /dev/null; }
query() {  # query KEY [VALUE]: what `reg query` prints, with Unix line ends
  wine reg query "$@" 2> /dev/null | tr -d '\r'
}
value() {  # value KEY NAME: one value's data, empty when there is none
  { query "$1" /v "$2" || true; } | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
path_value() {  # PATH's type and data, or nothing when there is none
  { query 'HKCU\Environment' /v Path || true; } | sed -n 's/^ *Path *\(REG_[A-Z_]*\) *\(.*\)$/\1 \2/p'
}
path_is() {  # path_is TYPE DATA
  [ "$(path_value)" = "$1 $2" ]
}
equal() { [ "$1" = "$2" ]; }

installed=$(unix LOCALAPPDATA)/Programs/Flashwright
shortcut="$(unix APPDATA)/Microsoft/Windows/Start Menu/Programs/Flashwright 2.lnk"
slots=$(unix APPDATA)/Flashwright/bios
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Flashwright'
app_paths='HKCU\Software\Microsoft\Windows\CurrentVersion\App Paths'
folder='C:\users\'"$(wine cmd /c echo %USERNAME% 2> /dev/null | tr -d '\r')"'\AppData\Local\Programs\Flashwright'
version=$(basename "$setup" | sed -n 's/^flashwright-\([0-9.]*\)-windows-x64-setup\.exe$/\1/p')
[ ! -e "$installed" ] || fail "a Flashwright is installed already in $installed"
[ ! -e "$slots" ] || fail "$slots is there already, and would change what the command line writes"
window=""
# The slot, the PATH and any program this test starts are taken away however it ends.
trap 'set +e; [ -z "$window" ] || kill "$window" 2> /dev/null; wine taskkill /f /im flashwright.exe > /dev/null 2>&1
      wine taskkill /f /im flashwright-cli.exe > /dev/null 2>&1; rm -rf "$(dirname "$slots")"
      wine reg delete "HKCU\Environment" /v Path /f > /dev/null 2>&1 || true' EXIT

# What an install or an uninstall could change: each file of the program's folder and the
# shortcut (size, times), its registry entries and PATH.
snapshot() {
  find "$installed" "$shortcut" -printf '%p %s %T@ %C@\n' 2> /dev/null | LC_ALL=C sort
  local key
  for key in "$uninstall_key" "$app_paths\\flashwright.exe" "$app_paths\\flashwright-cli.exe" 'HKCU\Environment'; do
    echo "[$key]"
    query "$key" || echo "none"
  done
}
start_window() {  # the installed window, left open until stop_window
  (cd "$installed" && exec wine flashwright.exe) > /dev/null 2>&1 &
  window=$!
  for _ in $(seq 150); do
    # grep reads the whole list: left writing to a pipe closed early, xwininfo would fail it.
    xwininfo -root -tree 2> /dev/null | grep '"Flashwright 2"' > /dev/null && return 0
    sleep 0.2
  done
  xwininfo -root -tree | grep 'flashwright' >&2
  return 1
}
stop_window() {
  kill "$window" 2> /dev/null || true
  wine taskkill /f /im flashwright.exe > /dev/null 2>&1 || true
  wait "$window" 2> /dev/null || true
  window=""
}
# The silent uninstall as the README gives it, for cmd: the uninstaller run from a copy, so that
# it can remove itself and its folder, and waited for; its exit code is this one's.
readme_uninstall() {
  local script
  script=$(mktemp --suffix=.cmd)
  sed -n '/^ *```bat$/,/^ *```$/p' "$here/../../README.md" | sed -n '/uninstall\.exe/,/```/p' | grep -v '```' |
    sed -e 's/^ *//' -e 's/$/\r/' > "$script"
  grep -q '_?=' "$script" || fail "the README gives no silent uninstall"
  local status=0
  wine cmd /c "$(winepath -w "$script")" > /dev/null 2>&1 || status=$?
  rm -f "$script"
  return "$status"
}
exits() {  # exits CODE COMMAND...: whether COMMAND exits with CODE
  local wanted=$1 status=0
  shift
  "$@" > /dev/null 2>&1 || status=$?
  [ "$status" -eq "$wanted" ]
}

# A user's PATH of their own, long, of text (REG_SZ) and with entries of variables, which the
# installer keeps as it is, adding its folder last.
long_path=$(for i in $(seq 150); do printf 'C:\\Tools\\tool-%04d;%%USERPROFILE%%\\bin\\%04d;' "$i" "$i"; done)
long_path=${long_path:0:3999}x
wine reg add 'HKCU\Environment' /v Path /t REG_SZ /d "$long_path" /f > /dev/null 2>&1
check "PATH could not be set to 4,000 characters" path_is REG_SZ "$long_path"
wine "$setup" /S /ADDTOPATH=1 || fail "the silent install failed with status $?"
for file in flashwright.exe bin/flashwright-cli.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll LICENSE.txt; do
  [ -f "$installed/$file" ] || fail "installed no $file"
done
check "the command line stands beside the DLLs, which PATH would offer to other programs" \
  test ! -e "$installed/flashwright-cli.exe"
check "the installer's PATH editor was installed" test ! -e "$installed/userpath.exe"
# The licence shown and installed is the licence itself, not a packaging file about it.
check "LICENSE.txt is not the licence itself: $(head -c 80 "$installed/LICENSE.txt" | tr -d '\r' | tr '\n' '|')" \
  grep -qx $'All rights reserved.\r' "$installed/LICENSE.txt"
check "LICENSE.txt holds a packaging file's fields" test "$(grep -c '^[A-Za-z-]*: ' "$installed/LICENSE.txt")" -eq 0
check "made no Start menu shortcut" test -f "$shortcut"
strings -el "$shortcut" | grep -qF "$folder\\flashwright.exe" || check "the shortcut does not start $folder\\flashwright.exe" false
for name in DisplayName:'Flashwright 2' Publisher:'The Flashwright developers' DisplayVersion:"$version" \
            DisplayIcon:"$folder\\flashwright.exe,0" QuietUninstallString:"\"$folder\\uninstall.exe\" /S" \
            UninstallString:"\"$folder\\uninstall.exe\"" URLInfoAbout:'https://flashwright.example/' \
            HelpLink:"$folder\\README.txt"; do
  got=$(value "$uninstall_key" "${name%%:*}")
  check "the uninstall entry's ${name%%:*} is '$got', not '${name#*:}'" equal "$got" "${name#*:}"
done
size=$(value "$uninstall_key" EstimatedSize)
check "the uninstall entry's EstimatedSize is $size KB" test $((size)) -gt 10000
query "$app_paths\\flashwright.exe" | grep -qF "$folder\\flashwright.exe" || check "no App Paths entry for flashwright.exe" false
check "PATH is '$(path_value | cut -c1-80)...' after the install, not the user's with the folder last" \
  path_is REG_SZ "$long_path;$folder\\bin"
# Each program says what it is in its version record, under one publisher.
for program in "$setup|Flashwright 2 setup" "$installed/uninstall.exe|Flashwright 2 uninstaller"; do
  file=${program%%|*}
  record=$(wrestool -x --raw --type=16 "$file" | strings -el | tr '\n' '|') || true
  check "$(basename "$file")'s version record says $record" grep -qF "|FileDescription|${program#*|}|" <<< "|$record"
  check "$(basename "$file")'s version record names another publisher: $record" \
    grep -qF '|CompanyName|The Flashwright developers|' <<< "|$record"
done

# The installed command line writes what the Linux one writes; the window shows.
bash "$here/same_bytes.sh" "$linux_cli" "$installed/bin/flashwright-cli.exe" > /dev/null ||
  check "the installed command line writes other bytes than the Linux one" false
bash "$here/window_shows.sh" "$installed" || check "the installed flashwright.exe showed no window" false

# Started from the Start menu on a screen of 144 dots per inch, the window lies on the screen,
# its frame included.
frame() {  # the window's frame on the X screen, as "LEFT RIGHT TOP BOTTOM", its last pixels included
  local id="" window parent root
  for _ in $(seq 150); do
    id=$(xwininfo -root -tree 2> /dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Flashwright 2": ("flashwright.exe".*/\1/p' | head -1)
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || return 0
  sleep 2  # the window fits itself to the screen once it is shown
  root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  window=$id
  while parent=$(xwininfo -children -id "$window" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
    [ -n "$parent" ] && [ "$parent" != "$root" ]; do
    window=$parent
  done
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, x + w - 1, y, y + h - 1 }'
}
on_screen() {  # on_screen LEFT RIGHT TOP BOTTOM
  local size
  size=$(xwininfo -root | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')
  [ $# -eq 4 ] && [ "$1" -ge 0 ] && [ "$3" -ge 0 ] && [ "$2" -lt "${size% *}" ] && [ "$4" -lt "${size#* }" ]
}
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f > /dev/null 2>&1
wine start "$(winepath -w "$shortcut")" > /dev/null 2>&1
span=$(frame)
check "started from the Start menu at 144 dpi, the window's frame spans '$span' (left right top bottom)" on_screen $span
wine taskkill /f /im flashwright.exe > /dev/null 2>&1 || true
wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f > /dev/null 2>&1 || true
sleep 1  # the window's X windows go a moment after its process

# A running program's files cannot be replaced: with the window open, or a command line at
# work, neither an install nor an uninstall changes anything; both say so with code 2.
check "the installed window did not open" start_window
before=$(snapshot)
check "an install with the window open did not exit with code 2" exits 2 wine "$setup" /S
check "an install with the window open changed the install" equal "$(snapshot)" "$before"
check "an uninstall with the window open did not exit with code 2" exits 2 readme_uninstall
check "an uninstall with the window open changed the install" equal "$(snapshot)" "$before"
stop_window
# The command line reads its standard input until it ends, which it does once this script
# lets the pipe go.
input=$(mktemp -u)
mkfifo "$input"
wine "$installed/bin/flashwright-cli.exe" info - < "$input" > /dev/null 2>&1 &
reader=$!
exec 9> "$input"
sleep 2
check "an install with flashwright-cli at work did not exit with code 2" exits 2 wine "$setup" /S
check "an install with flashwright-cli at work changed the install" equal "$(snapshot)" "$before"
exec 9>&-
wait "$reader" 2> /dev/null || true
rm -f "$input"

# Installed again over itself, as an upgrade is: the same files, one entry, PATH untouched
# (its entry stays where it was, before one the user added since), the user's files kept.
mkdir -p "$slots" "$installed/bios"
head -c 32768 /dev/urandom > "$slots/stock157.bin"
head -c 32768 /dev/urandom > "$installed/bios/monitor04.bin"
wine reg add 'HKCU\Environment' /v Path /t REG_SZ /d "$long_path;$folder\\bin;C:\\Later" /f > /dev/null 2>&1
wine "$setup" /S || fail "the second install failed with status $?"
[ -f "$installed/flashwright.exe" ] && [ -f "$installed/bin/flashwright-cli.exe" ] || fail "the second install lost a program"
check "PATH is '$(path_value | cut -c1-80)...' after the second install" path_is REG_SZ "$long_path;$folder\\bin;C:\\Later"
check "more than one uninstall entry" \
  test "$(query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' | grep -c 'Uninstall\\Flashwright$')" -eq 1
check "the second install took the bios folder beside the programs" test -f "$installed/bios/monitor04.bin"
check "the second install lost the shortcut" test -f "$shortcut"

# An older version is not put over a newer one without being asked for.
wine reg add "$uninstall_key" /v DisplayVersion /d 99.0.0.0 /f > /dev/null 2>&1
before=$(snapshot)
check "an install over a newer version did not exit with code 2" exits 2 wine "$setup" /S
check "an install over a newer version changed the install" equal "$(snapshot)" "$before"
check "an install with /ALLOWDOWNGRADE=1 failed" exits 0 wine "$setup" /S /ALLOWDOWNGRADE=1
check "/ALLOWDOWNGRADE=1 did not install version $version" equal "$(value "$uninstall_key" DisplayVersion)" "$version"

# The README's silent uninstall has removed everything once it returns.
rm -rf "$installed/bios"
check "the README's silent uninstall failed" exits 0 readme_uninstall
check "the uninstall left $(cd "$installed" 2> /dev/null && find . -mindepth 1 | head -5 | tr '\n' ' ')" test ! -e "$installed"
check "the uninstall left the shortcut" test ! -e "$shortcut"
query "$uninstall_key" > /dev/null && check "the uninstall left its entry" false
query "$app_paths\\flashwright.exe" > /dev/null && check "the uninstall left the App Paths entry" false
check "PATH is '$(path_value | cut -c1-80)...' after the uninstall" path_is REG_SZ "$long_path;C:\\Later"
check "the uninstall took the user's bios slot" test -f "$slots/stock157.bin"
check "the README's uninstall left its copy of the uninstaller" test ! -e "$(unix TEMP)/flashwright-uninstall.exe"

# A user with no PATH of their own gets one with the folder alone, and none once it is uninstalled.
wine reg delete 'HKCU\Environment' /v Path /f > /dev/null 2>&1 || true
wine "$setup" /S /ADDTOPATH=1 || fail "the install without a PATH failed with status $?"
check "PATH is '$(path_value)' after an install where there was none" path_is REG_EXPAND_SZ "$folder\\bin"
check "the README's silent uninstall failed" exits 0 readme_uninstall
check "PATH is '$(path_value)' after uninstalling where there was none" test -z "$(path_value)"
check "the second uninstall left the folder" test ! -e "$installed"

[ "$failed" -eq 0 ] || exit 1
echo "$setup: installs, refuses and upgrades per user, keeps PATH whole, uninstalls; $(du -k "$setup" | cut -f1) KB"
