#!/usr/bin/env bash
# Builds each probe of tests/floors/CMakeLists.txt: "TARGET:" must compile, and
# "TARGET:HEADER" must fail because HEADER is out of its room's reach, not for another
# reason. Also no source of src/ reaches a header by a path that climbs out of its folder.
# Usage: floors_test.sh BUILD-FOLDER SOURCE-FOLDER PROBE...
set -uo pipefail
# The compiler's messages are read below: in English, whatever the desktop speaks.
export LC_ALL=C.UTF-8
unset LANGUAGE
build=$1 sources=$2
shift 2
status=0
for probe in "$@"; do
  target=${probe%%:*} header=${probe#*:}
  log=$(cmake --build "$build" --target "$target" 2>&1)
  built=$?
  if [ -z "$header" ] && [ $built -ne 0 ]; then
    echo "FAIL: $target does not compile with the headers of its room and those beneath it:"
    echo "$log" | grep -m 5 -E 'error' || echo "$log" | tail -5
    status=1
  elif [ -n "$header" ] && [ $built -eq 0 ]; then
    echo "FAIL: ${target#floor_probe_} reaches $header, the header of a room that is not beneath it"
    status=1
  elif [ -n "$header" ] && ! grep -qE "$header.*(No such file|file not found)|(No such file|file not found).*$header" <<< "$log"; then
    echo "FAIL: $target failed, but not for want of $header:"
    echo "$log" | grep -m 5 -E 'error' || echo "$log" | tail -5
    status=1
  fi
done
if climbing=$(grep -rnE '^\s*#\s*include\s*"[^"]*\.\./' "$sources"); then
  echo "FAIL: an include climbs out of its folder, past the rooms' reach:"
  echo "$climbing"
  status=1
fi
[ $status -eq 0 ] && echo "every room reaches its own headers and those beneath it, and no other ($# probes)"
exit $status
