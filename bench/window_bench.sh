#!/usr/bin/env bash
# The window's start under Xvfb against two yardsticks: its own controls built plainly
# (plain_window: the same controls, captions, font and style at the places the window gives
# them in that language, and nothing else) and a minimal Qt 6 window with the same title and
# style. The time until each maps its window and the memory each holds 500 ms later, medians of
# rounds that take the three in turn; one run for each language named (English by default,
# "en"; "fr" is the window on a French desktop, its catalogues and Qt's loaded).
#   bash bench/window_bench.sh [BUILD_DIR] [ROUNDS] [LANGUAGE...]
# All three start in a folder of 1,500 files, where a dialog built at start would list them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
rounds=${2:-40}
shift $(($# > 2 ? 2 : $#))
languages=("${@:-en}")
cmake --build "$build" -j"$(nproc)" --target flashwright minimal_window plain_window window_layout map_probe >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for i in $(seq 1 1500); do : > "$folder/file-$i.bin"; done
cd "$folder"
# Each language as a desktop gives it to every program started: English under C.
unset LC_ALL LC_MESSAGES LANGUAGE
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
screen=(-s "-screen 0 1280x1024x24 -dpi 96")
for language in "${languages[@]}"; do
  if [ "$language" = en ]; then
    desktop="LANG=C.UTF-8"
  else
    desktop="LANG=$language.UTF-8 LANGUAGE=$language"
  fi
  env $desktop xvfb-run -a "${screen[@]}" "$build/bench/window_layout" > "$folder/layout-$language" 2>/dev/null
  echo "$language: A = flashwright, B = its controls built plainly, C = minimal Qt window; $rounds rounds"
  xvfb-run -a "${screen[@]}" "$build/bench/map_probe" "$rounds" "$desktop $build/src/window/flashwright" \
    "$desktop FLASHWRIGHT_PLAIN_LAYOUT=$folder/layout-$language $build/bench/plain_window" \
    "$desktop $build/bench/minimal_window"
done
