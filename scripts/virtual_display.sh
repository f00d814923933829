# start_virtual_display SIZE DPI: an Xvfb display of its own (SIZE as 1280x1024x24) for what
# follows, named in DISPLAY; stop_virtual_display ends it. The server picks its display's
# number itself, so that two started at once never share one (as `xvfb-run -a` may do).
# Sourced by scripts/common.sh and by the tests that need a display.
start_virtual_display() {
  local ready
  ready=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -dpi "$2" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  virtual_display=$!
  # A loaded machine may take a while to start it.
  for _ in $(seq 300); do
    [ -s "$ready" ] && break
    kill -0 "$virtual_display" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$ready" ] || { rm -f "$ready"; echo "Xvfb did not start" >&2; return 1; }
  DISPLAY=":$(head -n 1 "$ready")"
  export DISPLAY
  rm -f "$ready"
}
stop_virtual_display() {
  if [ -n "${virtual_display:-}" ]; then
    kill "$virtual_display" 2>/dev/null || true
    wait "$virtual_display" 2>/dev/null || true
  fi
}
