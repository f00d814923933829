#!/usr/bin/env bash
# Runs one libFuzzer target for a number of seconds:  bash scripts/fuzz.sh TARGET SECONDS
# TARGET is scan_extract, split_link, info or cli_args, or "all": each for SECONDS, as many
# at once as there are cores. The targets are built with the tests under the sanitizers
# (build-sanitize/). The committed seeds under fuzz/corpus/TARGET are read, never written:
# new inputs go to build-sanitize/corpus/TARGET, and an input that finds a fault is saved in
# build-sanitize/crashes/ (commit it to fuzz/corpus/TARGET as a regression case once the
# fault is mended).
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(scan_extract split_link info cli_args)
target=${1:?usage: fuzz.sh TARGET SECONDS}
seconds=${2:?usage: fuzz.sh TARGET SECONDS}
if [[ $target == all ]]; then
  chosen=("${targets[@]}")
elif [[ " ${targets[*]} " == *" $target "* ]]; then
  chosen=("$target")
else
  echo "fuzz.sh: no such target: $target (${targets[*]})" >&2
  exit 2
fi
source scripts/common.sh
install_missing_packages check
configure sanitize
build sanitize "${chosen[@]/%/_fuzz}"

out=build-sanitize
mkdir -p "$out/crashes"
# One target: its output as it runs. The scan's window is 524,288 bytes but a few kilobytes
# reach every rule; the other targets size their files from a few input bytes. Absolute
# paths: the command-line target works in a folder of its own.
fuzz_one() {
  local name=$1
  mkdir -p "$out/corpus/$name"
  "$out/fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$PWD/$out/crashes/$name-" "$PWD/$out/corpus/$name" "$PWD/fuzz/corpus/$name"
}
if [ ${#chosen[@]} -eq 1 ]; then
  fuzz_one "$target"
  exit 0
fi
# Several: as many at once as there are cores, each into a log of its own, shown when it ends.
status=0
names=()
pids=()
finish_first() {
  local name=${names[0]} result=0
  wait "${pids[0]}" || result=$?
  names=("${names[@]:1}")
  pids=("${pids[@]:1}")
  echo "== fuzz target $name: exit $result"
  if [ "$result" -ne 0 ]; then
    cat "$out/fuzz-$name.log"
    status=1
  else
    grep -E '^(stat::|Done )' "$out/fuzz-$name.log" || true
  fi
}
for name in "${chosen[@]}"; do
  [ ${#pids[@]} -lt "$jobs" ] || finish_first
  fuzz_one "$name" > "$out/fuzz-$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
while [ ${#pids[@]} -gt 0 ]; do finish_first; done
exit $status
