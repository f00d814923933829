#!/usr/bin/env bash
# The window's start against a minimal Qt 6 window with the same title and style, under
# Xvfb: the time until each maps its window and the memory each holds 500 ms later,
# medians of paired rounds.  bash bench/window_bench.sh [BUILD_DIR] [ROUNDS] [--french]
# Both start in a folder of 1,500 files, where a dialog built at start would list them.
# With --french: the window on a French desktop (its catalogues and Qt's loaded) against the
# same window in English, which loads none.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
rounds=${2:-40}
french=${3:-}
cmake --build "$build" -j"$(nproc)" --target flashwright minimal_window map_probe >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for i in $(seq 1 1500); do : > "$folder/file-$i.bin"; done
cd "$folder"
if [ "$french" = --french ]; then
  echo "A = flashwright in French, B = flashwright in English; $rounds rounds"
  a="LANG=fr_FR.UTF-8 LANGUAGE=fr $build/src/window/flashwright" b="LANG=C.UTF-8 LANGUAGE= $build/src/window/flashwright"
else
  echo "A = flashwright, B = minimal Qt window; $rounds rounds"
  a=$build/src/window/flashwright b=$build/bench/minimal_window
fi
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$build/bench/map_probe" "$rounds" "$a" "$b"
