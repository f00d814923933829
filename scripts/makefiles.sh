#!/usr/bin/env bash
# Builds both programs, their catalogues and manual pages with CMake's default generator, Unix
# Makefiles (the "makefiles" preset, in build-makefiles/), every warning an error: what
# `cmake -S . -B build && cmake --build build` and packaging tools do. Every other preset
# builds with Ninja, which makes the folders of a command's outputs itself, where Make does
# not. The tests add no command of their own to build, so they are left to the other presets.
# Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages
configure makefiles "$@"
build makefiles
