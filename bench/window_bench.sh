#!/usr/bin/env bash
# The window's start against a minimal Qt 6 window with the same title and style, under
# Xvfb: the time until each maps its window and the memory each holds 500 ms later,
# medians of paired rounds.  bash bench/window_bench.sh [BUILD_DIR] [ROUNDS]
# Both start in a folder of 1,500 files, where a dialog built at start would list them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
rounds=${2:-40}
cmake --build "$build" -j"$(nproc)" --target flashwright minimal_window map_probe >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for i in $(seq 1 1500); do : > "$folder/file-$i.bin"; done
cd "$folder"
echo "A = flashwright, B = minimal Qt window; $rounds rounds"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
  "$build/bench/map_probe" "$rounds" "$build/src/window/flashwright" "$build/bench/minimal_window"
