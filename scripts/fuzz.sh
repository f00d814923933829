#!/usr/bin/env bash
# Runs one libFuzzer target for a number of seconds:  bash scripts/fuzz.sh TARGET SECONDS
# TARGET is scan_extract, split_link, info or cli_args (or "all", each for SECONDS).
# The committed seeds under fuzz/corpus/TARGET are read, never written: new inputs go to
# build-fuzz/corpus/TARGET, and an input that finds a fault is saved in build-fuzz/crashes/
# (commit it to fuzz/corpus/TARGET as a regression case once the fault is mended).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz.sh TARGET SECONDS}
seconds=${2:?usage: fuzz.sh TARGET SECONDS}
if [[ $target == all ]]; then
  for each in scan_extract split_link info cli_args; do bash "$0" "$each" "$seconds"; done
  exit 0
fi
if [[ ! -d fuzz/corpus/$target ]]; then
  echo "fuzz.sh: no such target: $target (scan_extract, split_link, info, cli_args)" >&2
  exit 2
fi
source scripts/packages.sh
install_missing_packages check
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DFLASHWRIGHT_BUILD_FUZZERS=ON -DFLASHWRIGHT_BUILD_WINDOW=OFF \
  -DFLASHWRIGHT_BUILD_TESTS=OFF -DFLASHWRIGHT_BUILD_BENCHMARKS=OFF -DFLASHWRIGHT_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" >/dev/null
cmake --build build-fuzz -j2 --target "${target}_fuzz"
mkdir -p "build-fuzz/corpus/$target" build-fuzz/crashes
# The scanner's window is 524,288 bytes but a few kilobytes reach every rule; the other
# targets size their files from a few input bytes.
# Absolute paths: the command-line target works in a folder of its own.
build-fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$PWD/build-fuzz/crashes/$target-" "$PWD/build-fuzz/corpus/$target" "$PWD/fuzz/corpus/$target"
