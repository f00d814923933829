#!/usr/bin/env bash
# The Linux and the Windows build, given the same inputs, write the same bytes: a split, a
# link with each built-in bios and with a bios file, through a file and through standard
# output, and an extraction. Usage: same_bytes.sh LINUX-CLI WINDOWS-CLI.EXE (run by Wine).
set -euo pipefail
linux_cli=$(realpath "$1")
windows_cli=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/inputs"
cd "$work/inputs"

# A gxb whose last bytes are zero (the split must cut them), a bios file, and a multi-firmware
# file with two blocks and a third that runs past its first 512 KiB.
{ head -c 150000 /dev/urandom; head -c 3000 /dev/zero; } > game.gxb
head -c 32768 /dev/urandom > own-bios.bin
head -c 700000 /dev/zero > multi.bin
plant() {  # plant OFFSET LENGTH: a block's 24-bit length at +20 and its marker at +30
  local start=$1 length=$2
  printf "\\x$(printf %02x $((length & 255)))\\x$(printf %02x $((length >> 8 & 255)))\\x$(printf %02x $((length >> 16)))" |
    dd of=multi.bin bs=1 seek=$((start + 20)) conv=notrunc status=none
  printf 'ED\x01\x02ED' | dd of=multi.bin bs=1 seek=$((start + 30)) conv=notrunc status=none
  head -c $((length - 40)) /dev/urandom | dd of=multi.bin bs=1 seek=$((start + 40)) conv=notrunc status=none
}
plant 1000 5000
plant 200000 70000
plant 500000 70000

linux() { "$linux_cli" "$@"; }
windows() { wine "$windows_cli" "$@"; }

# The built-in slots, as the program lists them: each heads its lines of `bios list`.
slots=$("$linux_cli" bios list | sed -n 's/^\([a-z0-9-]*\): .*/\1/p')
[ -n "$slots" ] || { echo "FAIL: bios list names no slot"; exit 1; }

# Runs every job with one build in a folder of its own; records each exit code.
jobs() {
  local run=$1 folder=$2
  mkdir "$folder"
  cp game.gxb own-bios.bin multi.bin "$folder/"
  (
    cd "$folder"
    for bios in $slots own-bios.bin; do
      echo "link $bios: $($run link game.gxb --bios "$bios" --allow-stand-in -o "fw-${bios%.bin}.bin" -q; echo $?)"
    done
    echo "link to standard output: $($run link game.gxb --bios own-bios.bin -o - -q > piped.bin; echo $?)"
    echo "split: $($run split fw-own-bios.bin -q; echo $?)"
    echo "extract: $($run extract multi.bin -d out -q; echo $?)"
  ) > "$folder.codes"
}
jobs linux "$work/linux"
jobs windows "$work/windows"

status=0
if ! diff -u "$work/linux.codes" "$work/windows.codes"; then
  echo "The two builds ended the jobs differently." >&2
  status=1
fi
(cd "$work/linux" && find . -type f | sort | xargs sha256sum) > "$work/linux.sha256"
(cd "$work/windows" && find . -type f | sort | xargs sha256sum) > "$work/windows.sha256"
if ! diff -u "$work/linux.sha256" "$work/windows.sha256"; then
  echo "The two builds wrote different bytes." >&2
  status=1
fi
[ "$(wc -l < "$work/linux.sha256")" -eq 13 ] || { echo "Not the 13 files the jobs write:" >&2; cat "$work/linux.sha256" >&2; status=1; }
cat "$work/linux.codes"
echo "$(wc -l < "$work/linux.sha256") files, the same bytes from both builds."
exit $status
