#!/usr/bin/env bash
# Builds the program and starts it in the caller's folder (its dialogs open there). The
# window needs a display; without one it says so in one line and exits 1, and
# build/src/cli/flashwright-cli does every job instead. Extra arguments go to CMake's
# configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
(
  cd "$root"
  source scripts/common.sh
  install_missing_packages
  configure default "$@"
  build default flashwright flashwright-cli
)
exec "$root/build/src/window/flashwright"
