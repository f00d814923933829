#!/usr/bin/env bash
# Takes a screenshot of the window under Xvfb: scripts/screenshot.sh [--done] [out.png] [dpi] [language]
# A window manager runs beside it, so the window is active as on a desktop and shows its focus.
# The window speaks English, whatever the desktop speaks, or the language named ("fr").
# With --done, the picture is the window with the Done box that Make firmware shows where MAME
# is found, "Run in emulator" beside OK (docs/done.png): a gxb named at start, the first
# built-in bios, the stand-in question answered and a name typed, as a user does.
set -euo pipefail
cd "$(dirname "$0")/.."
done_box=0
if [ "${1:-}" = --done ]; then
  done_box=1
  shift
fi
out=${1:-docs/window.png}
[ $done_box -eq 0 ] || out=${1:-docs/done.png}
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
build default flashwright flashwright-cli >/dev/null
mkdir -p "$(dirname "$out")"
out=$(realpath "$out")
program=$PWD/build/src/window/flashwright
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'a test payload' > "$scratch/game.gxb"
# No bios file and no dialog memory of the user's: the slots hold what the build carries.
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
# Make firmware asks first where the first slot holds a stand-in.
stand_in=$(build/src/cli/flashwright-cli bios list --json |
  awk '/"name": "stock157"/ { slot = 1 } slot && /"stand_in"/ { print ($2 ~ /true/); exit }')
xvfb-run -a -s "-screen 0 1920x1200x24 -dpi $dpi" bash -c '
  set -eu  # not pipefail: awk stops reading at the window it looks for
  program=$1 out=$2 dpi=$3 done_box=$4 scratch=$5 stand_in=$6
  openbox >/dev/null 2>&1 & sleep 1
  # A window by its title: its id, then its place and size, and those of its frame.
  find_window() { xwininfo -root -tree 2>/dev/null | awk -v title="\"$1\"" "index(\$0, title) { print \$1; exit }"; }
  geometry() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n "s/.*= //p" | tr -d " ")
    xwininfo -id "$1" | awk -v extents="${extents:-0,0,0,0}" "
      /Absolute upper-left X/ { x = \$4 } /Absolute upper-left Y/ { y = \$4 }
      /Width:/ { w = \$2 } /Height:/ { h = \$2 }
      END { split(extents, e, \",\"); print x - e[1], y - e[3], x + w + e[2], y + h + e[4], x, y, w, h }"
  }
  cd "$scratch"
  files=()
  [ "$done_box" -eq 0 ] || files=(game.gxb)
  QT_FONT_DPI=$dpi "$program" "${files[@]}" & app=$!
  for _ in $(seq 50); do
    id=$(find_window "Flashwright 2")
    [ -n "$id" ] && break
    sleep 0.2
  done
  sleep 0.8
  if [ "$done_box" -eq 0 ]; then
    xwd -id "$id" -silent | convert xwd:- "$out"
  else
    read -r left top right bottom x y w h < <(geometry "$id")
    # Make firmware, at the middle of its place in the 679 x 234 layout.
    xdotool mousemove $((x + w * 5645 / 6790)) $((y + h * 2125 / 2340)) click 1
    sleep 1
    # The stand-in question has the focus on No: Tab reaches Yes, in any language.
    if [ "$stand_in" = 1 ]; then xdotool key Tab space; sleep 1; fi
    dialog=$(xdotool getactivewindow)
    xdotool type --delay 20 "$scratch/fw.bin"
    xdotool key Return
    # The Done box is the window active once the save dialog has gone, whatever its title says.
    box=
    for _ in $(seq 50); do
      sleep 0.2
      active=$(xdotool getactivewindow 2>/dev/null || true)
      if [ -n "$active" ] && [ "$active" != "$dialog" ] && [ "$((active))" != "$((id))" ]; then box=$active; break; fi
    done
    [ -n "$box" ] || { echo "screenshot.sh: no Done box came up" >&2; kill $app; exit 1; }
    sleep 0.8
    # The window and the box over it, frames and all.
    read -r bl bt br bb _ < <(geometry "$box")
    ((bl < left)) && left=$bl; ((bt < top)) && top=$bt; ((br > right)) && right=$br; ((bb > bottom)) && bottom=$bb
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$out"
  fi
  kill $app' screenshot "$program" "$out" "$dpi" "$done_box" "$scratch" "$stand_in"
echo "$out"
