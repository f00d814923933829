#!/usr/bin/env bash
# Runs a program on the X display beside a window manager (openbox), which frames its
# windows as a desktop does:  with_window_manager.sh PROGRAM [ARGS...]
set -u
if command -v openbox >/dev/null; then
  # The window manager finds its theme and settings where the system keeps them, whatever
  # folders the tests set for the program.
  said=$(mktemp)
  env -u XDG_DATA_DIRS -u XDG_DATA_HOME -u XDG_CONFIG_HOME openbox >"$said" 2>&1 &
  manager=$!
  trap 'kill $manager 2>/dev/null; rm -f "$said"' EXIT
  # The manager takes the screen before the program's window is mapped; on a loaded machine
  # it may take a while to start.
  managing=""
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && managing=yes && break
    kill -0 $manager 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$managing" ] || { echo "with_window_manager.sh: openbox did not take the screen $DISPLAY:" >&2; cat "$said" >&2; }
fi
"$@"
