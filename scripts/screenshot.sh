#!/usr/bin/env bash
# Takes a screenshot of the window under Xvfb: scripts/screenshot.sh [out.png] [dpi] [language]
# A window manager runs beside it, so the window is active as on a desktop and shows its focus.
# The window speaks English, whatever the desktop speaks, or the language named ("fr").
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/window.png}
dpi=${2:-96}
if [ -n "${3:-}" ]; then
  unset LC_ALL LC_MESSAGES
  export LANG=$3.UTF-8 LANGUAGE=$3
else
  export LC_ALL=C.UTF-8
  unset LANGUAGE
fi
source scripts/common.sh
install_missing_packages look
configure default
build default flashwright >/dev/null
mkdir -p "$(dirname "$out")"
xvfb-run -a -s "-screen 0 1920x1200x24 -dpi $dpi" bash -c '
  openbox >/dev/null 2>&1 & sleep 1
  QT_FONT_DPI='"$dpi"' build/src/window/flashwright & app=$!
  for _ in $(seq 50); do
    id=$(xwininfo -root -tree 2>/dev/null | awk "/\"Flashwright 2\"/ { print \$1; exit }")
    [ -n "$id" ] && break
    sleep 0.2
  done
  sleep 0.8
  xwd -id "$id" -silent | convert xwd:- "'"$out"'"
  kill $app' 
echo "$out"
