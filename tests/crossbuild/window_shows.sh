#!/usr/bin/env bash
# Whether flashwright.exe in FOLDER, started there under Wine, shows its window within 30
# seconds; the window is closed again either way. Usage: window_shows.sh FOLDER (DISPLAY set).
set -uo pipefail
(cd "$1" && exec wine flashwright.exe) > /dev/null 2>&1 & window=$!
shown=0
for _ in $(seq 150); do
  shown=$(xwininfo -root -tree 2> /dev/null | grep -c '"Flashwright 2"' || true)
  [ "$shown" -gt 0 ] && break
  sleep 0.2
done
kill "$window" 2> /dev/null || true
wine taskkill /f /im flashwright.exe > /dev/null 2>&1 || true
[ "$shown" -gt 0 ]
