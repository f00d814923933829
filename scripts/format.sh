#!/usr/bin/env bash
# Formats every C and C++ file of the project as .clang-format says, with Debian's
# clang-format 14; with --check, changes nothing and fails naming each file that differs.
#   bash scripts/format.sh           # formats in place
#   bash scripts/format.sh --check   # what CI runs
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages check
mapfile -t files < <(git ls-files -- '*.c' '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  clang-format-14 --dry-run --Werror "${files[@]}"
else
  clang-format-14 -i "${files[@]}"
fi
