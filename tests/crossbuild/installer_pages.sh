#!/usr/bin/env bash
# The installer's and the uninstaller's pages in every language the installer speaks (English
# and each of LANGUAGES-FILE, one code a line), as Wine shows them to a user of that language
# at 96 and at 192 dots per inch, clicked through by installer_probe: no text cut short, no
# caption past its control's edge, and the name "Flashwright 2" never broken over two lines.
# What a user is asked and told is checked too, in English: with the window open, Retry asks
# again and Cancel ends the installer with code 2, changing nothing; over a newer version, No
# does the same; the licence page asks for no agreement; the uninstaller says that the user's
# bios slots and settings stay.
# With a SHOTS folder, every page and every box of every language is kept there as a picture,
# SHOTS/LANGUAGE-DPI-STEP/NN.png, to be looked at; the boxes are then asked in each language.
# Usage: installer_pages.sh SETUP.EXE INSTALLER_PROBE.EXE LANGUAGES-FILE [SHOTS]
# (WINEPREFIX set, DISPLAY a display with a window manager; no Flashwright installed.)
set -euo pipefail
setup=$(realpath "$1")
probe=$(realpath "$2")
languages=(en $(grep -v '^$' "$3"))
shots=${4:-}
work=$(mktemp -d)
failed=0
unix() { winepath -u "$(wine cmd /c echo "%$1%" 2> /dev/null | tr -d '\r')" 2> /dev/null; }
installed=$(unix LOCALAPPDATA)/Programs/Flashwright
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Flashwright'
[ ! -e "$installed" ] || { echo "$setup: a Flashwright is installed already in $installed" >&2; exit 1; }
window=""
trap 'set +e; [ -z "$window" ] || kill "$window" 2> /dev/null; wine taskkill /f /im flashwright.exe > /dev/null 2>&1
      wine reg delete "HKCU\Control Panel\Desktop" /v LogPixels /f > /dev/null 2>&1; rm -rf "$work"' EXIT

# walk NAME ANSWERS EXPECTED-CODE PROGRAM [ARGUMENT...]: PROGRAM clicked through in the language
# and at the dots per inch set, its boxes answered with ANSWERS; its report in $work/NAME.
walk() {
  local name=$1 answers=$2 wanted=$3 status=0
  shift 3
  mkdir -p "$work/$name"
  FLASHWRIGHT_PAGES=$(winepath -w "$work/$name") FLASHWRIGHT_PAGES_ANSWERS=$answers LC_ALL=$language \
    FLASHWRIGHT_PAGES_PICTURES=$shots \
    wine "$probe" pages "$@" > /dev/null 2>&1 || status=$?
  local report=$work/$name/pages.txt
  if [ "$status" -ne "$wanted" ]; then
    echo "$setup: $name ended with code $status, not $wanted" >&2
    failed=1
  fi
  if grep '^CUT' "$report" 2> /dev/null | sed "s|^|$setup: $name: |" >&2; then failed=1; fi
  if [ -n "$shots" ]; then
    mkdir -p "$shots/$name"
    for picture in "$work/$name"/*.bmp; do
      [ -e "$picture" ] && convert "$picture" "$shots/$name/$(basename "$picture" .bmp).png"
    done
    cp "$report" "$shots/$name/"
  fi
}
# The silent uninstall of the README, run from a copy so that it takes its own folder.
uninstall() {
  local copy=$work/uninstall.exe
  cp "$installed/uninstall.exe" "$copy"
  walk "$1" "" 0 "$(winepath -w "$copy")" "_?=$(winepath -w "$installed")"
  rm -f "$copy"
  [ ! -e "$installed" ] || { echo "$setup: $1 left $installed" >&2; failed=1; rm -rf "$installed"; }
}
boxes() {  # what a user is asked, in $language
  wine "$setup" /S > /dev/null 2>&1 || { echo "$setup: the silent install failed" >&2; exit 1; }
  (cd "$installed" && exec wine flashwright.exe) > /dev/null 2>&1 &
  window=$!
  for _ in $(seq 150); do
    xwininfo -root -tree 2> /dev/null | grep '"Flashwright 2"' > /dev/null && break
    sleep 0.2
  done
  local before
  before=$(find "$installed" -printf '%p %s %C@\n' | LC_ALL=C sort)
  walk "$language-open" retry,cancel 2 "$(winepath -w "$setup")"
  [ "$(grep -c '^BOX ' "$work/$language-open/pages.txt")" -eq 2 ] ||
    { echo "$setup: $language-open: Retry with the window open did not ask again" >&2; failed=1; }
  [ "$(find "$installed" -printf '%p %s %C@\n' | LC_ALL=C sort)" = "$before" ] ||
    { echo "$setup: $language-open: Cancel changed the install" >&2; failed=1; }
  kill "$window" 2> /dev/null || true
  wine taskkill /f /im flashwright.exe > /dev/null 2>&1 || true
  wait "$window" 2> /dev/null || true
  window=""
  wine reg add "$uninstall_key" /v DisplayVersion /d 99.0.0.0 /f > /dev/null 2>&1
  walk "$language-newer" no 2 "$(winepath -w "$setup")"
  grep -q '^Static ".*99\.0\.0\.0' "$work/$language-newer/pages.txt" ||
    { echo "$setup: $language-newer: no question named the newer version" >&2; failed=1; }
  [ "$(find "$installed" -printf '%p %s %C@\n' | LC_ALL=C sort)" = "$before" ] ||
    { echo "$setup: $language-newer: No changed the install" >&2; failed=1; }
  uninstall "$language-removed"
}

for language in "${languages[@]}"; do
  for dpi in 96 192; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null 2>&1
    walk "$language-$dpi-install" "" 0 "$(winepath -w "$setup")"
    if [ ! -f "$installed/flashwright.exe" ]; then
      echo "$setup: $language-$dpi-install installed nothing; what it saw:" >&2
      cat "$work/$language-$dpi-install/pages.txt" >&2
      exit 1
    fi
    uninstall "$language-$dpi-uninstall"
  done
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f > /dev/null 2>&1
  if [ "$language" = en ]; then
    # The licence asks for no agreement, and the user's data stays: the pages say so.
    ! grep -q '^Button "I &Agree"' "$work/en-96-install/pages.txt" ||
      { echo "$setup: en-96-install: the licence page asks to agree" >&2; failed=1; }
    grep -q '^Static ".*Your bios slots and settings stay' "$work/en-96-uninstall/pages.txt" ||
      { echo "$setup: en-96-uninstall: the uninstaller does not say the user's data stays" >&2; failed=1; }
  fi
  [ "$language" != en ] && [ -z "$shots" ] || boxes
done
[ "$failed" -eq 0 ] || exit 1
echo "$setup: every page whole in ${languages[*]}, at 96 and 192 dpi"
