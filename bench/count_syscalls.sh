#!/usr/bin/env bash
# Counts the read and write system calls of each operation with strace -c: the calls of
# a run that does the operation, less those of a run that only starts and stops.
# Usage: bench/count_syscalls.sh [build folder]   (default: build)
set -euo pipefail
build=${1:-build}
probe="$build/bench/firmware_probe"
[ -x "$probe" ] || { echo "build first: $probe is missing" >&2; exit 1; }
command -v strace >/dev/null || { echo "strace is missing (apt-get install strace)" >&2; exit 1; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$probe" "$folder" prepare

calls() {
  strace -f -c -e trace=read,write,pread64,pwrite64,readv,writev -o "$folder/strace.txt" "$probe" "$folder" "$1"
  awk '$NF ~ /^(read|write|pread64|pwrite64|readv|writev)$/ { n += $4 } END { print n + 0 }' "$folder/strace.txt"
}

idle=$(calls none)
printf '%-14s %s\n' operation "read+write calls"
for op in split link-builtin link-custom count extract; do
  printf '%-14s %s\n' "$op" $(( $(calls "$op") - idle ))
done
