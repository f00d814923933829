#!/usr/bin/env bash
# The scripts' package installs wait while another package manager holds apt's lock, and say
# so, rather than stop at once: an apt-get that stands in for apt's says the lists' lock is
# held twice, then lets the update through; a failure of another kind is not waited out.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/apt-get" <<'SCRIPT'
#!/usr/bin/env bash
echo "apt-get $*" >> "$CALLS"
case " $* " in
  *" update "*)
    count=$(grep -c ' update' "$CALLS")
    if [ "$count" -le 2 ]; then
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
      exit 100
    fi ;;
  *" broken "*) echo "E: Unable to locate package broken" >&2; exit 100 ;;
esac
SCRIPT
printf '#!/bin/sh\nexit 1\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' > "$work/bin/sudo"
chmod +x "$work/bin/"*

run() {  # run PACKAGES...: install_missing_packages with the stand-ins, no time spent sleeping
  (cd "$source_dir" && PATH="$work/bin:$PATH" CALLS="$work/calls" bash -c '
     set -euo pipefail
     source scripts/packages.sh
     sleep() { :; }
     FLASHWRIGHT_PACKAGES=("$@")
     install_missing_packages' run "$@")
}

fail() { echo "FAIL: $*" >&2; exit 1; }
: > "$work/calls"
run cmake 2> "$work/err" || fail "the install failed: $(cat "$work/err")"
[ "$(grep -c '^apt-get .*DPkg::Lock::Timeout=[0-9]* update$' "$work/calls")" -eq 3 ] ||
  fail "update is not tried again until the lock is free, with apt's own wait: $(cat "$work/calls")"
grep -q '^apt-get .*DPkg::Lock::Timeout=[0-9]* install -y --no-install-recommends cmake$' "$work/calls" ||
  fail "no install after the update: $(cat "$work/calls")"
[ "$(grep -c "Another package manager holds apt's lock; waiting" "$work/err")" -eq 1 ] ||
  fail "the wait is not said once: $(cat "$work/err")"

: > "$work/calls"
printf 'x\nx\nx\n' | sed 's/x/apt-get -o update/' > "$work/calls"  # the lists' lock is free now
if run broken 2> "$work/err"; then fail "a package that is not there passed"; fi
[ "$(grep -c ' install ' "$work/calls")" -eq 1 ] || fail "a failure that is no lock is tried again"
grep -q 'Unable to locate package broken' "$work/err" || fail "apt's own words are not shown"
echo "apt's lock is waited for, and said"
