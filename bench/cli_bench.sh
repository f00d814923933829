#!/usr/bin/env bash
# Times each flashwright-cli command as a whole process beside bench/plain_tool.c, which
# does the same job with one read and one write per file, and prints the ratios.
#
#   bash bench/cli_bench.sh [BUILD_DIR] [FOLDER]     (FOLDER: where the files go; default a
#                                                     new folder under $TMPDIR or /tmp)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=${2:-$(mktemp -d "${TMPDIR:-/tmp}/flashwright-bench-XXXXXX")}
mkdir -p "$work"
cli=$(realpath "$build/src/cli/flashwright-cli")
[ -x "$cli" ] || { echo "build $cli first" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is missing: apt-get install hyperfine" >&2; exit 1; }
cc -O2 -o "$work/plain_tool" bench/plain_tool.c -lcrypto -lz
plain="$work/plain_tool"
cd "$work"

# The inputs: an image, a gxb, a bios file and a multi-firmware file with three blocks.
python3 - <<'PY'
import random
r = random.Random(7)
gxb = bytes(r.randrange(1, 256) for _ in range(200_000))
bios = bytes(r.randrange(256) for _ in range(32_768))
n = len(gxb)
image = bios + bytes([n & 255, n >> 8 & 255, n >> 16, 0]) + gxb + bytes(491_516 - n)
open("game.gxb", "wb").write(gxb)
open("bios.bin", "wb").write(bios)
open("fw.bin", "wb").write(image)
multi = bytearray(600_000)
for start, length in ((1_000, 40_960), (100_000, 100_000), (300_000, 12_345)):
    multi[start:start + length] = bytes(r.randrange(1, 256) for _ in range(length))
    multi[start + 20:start + 23] = length.to_bytes(3, "little")
    multi[start + 30:start + 36] = b"ED\0\0ED"
open("multi.bin", "wb").write(bytes(multi))
PY
mkdir -p out plain-out

run() {  # name, flashwright-cli command, plain command
  hyperfine -N --warmup 20 --min-runs 200 --style none --export-json "$1.json" \
    -n cli "$2" -n plain "$3" >/dev/null 2>&1
  python3 - "$1" <<'PY'
import json, sys
name = sys.argv[1]
r = {x["command"]: x for x in json.load(open(name + ".json"))["results"]}
cli, plain = r["cli"]["median"] * 1e3, r["plain"]["median"] * 1e3
print(f"| {name} | {cli:.2f} ms | {plain:.2f} ms | {cli / plain:.2f} |")
PY
}

echo "| command | flashwright-cli | plain C | ratio |"
echo "|---|---|---|---|"
run split "$cli split fw.bin --bios b.bin --gxb g.gxb --force -q" "$plain split fw.bin pb.bin pg.gxb"
run link "$cli link game.gxb --bios bios.bin -o l.bin --force -q" "$plain link game.gxb bios.bin pl.bin"
run scan "$cli scan multi.bin" "$plain scan multi.bin"
run extract "$cli extract multi.bin -d out --force -q" "$plain extract multi.bin plain-out"
run info "$cli info fw.bin" "$plain info fw.bin"
