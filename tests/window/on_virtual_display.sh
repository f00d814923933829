#!/usr/bin/env bash
# Runs a program on an X display of its own, which ends with it:
#   on_virtual_display.sh SIZE DPI PROGRAM [ARGS...]     (SIZE as 1280x1024x24)
# Its exit status is the program's.
set -u
source "$(dirname "$0")/../../scripts/virtual_display.sh"
size=$1 dpi=$2
shift 2
start_virtual_display "$size" "$dpi" || exit 1
trap stop_virtual_display EXIT
"$@"
