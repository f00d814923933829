#!/usr/bin/env bash
# Every text of the window has a translation in each catalogue: lupdate reads the sources
# again into a copy of each, and any text that comes out unfinished (new, or changed since it
# was translated) or vanished (gone from the sources) is named and fails the test.
# Usage: catalogue_test.sh LUPDATE SOURCE-FOLDER CATALOGUE.ts...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalogue in "$@"; do
  copy=$work/$(basename "$catalogue")
  cp "$catalogue" "$copy"
  "$lupdate" -silent -locations none "$sources" -ts "$copy"
  # Each message, one per line, with the kind of its translation.
  left=$(tr '\n' ' ' < "$copy" | grep -o '<message[^>]*>\s*<source>[^<]*</source>\s*<translation type="[a-z]*"' |
         sed 's|.*<source>\([^<]*\)</source>.*type="\([a-z]*\)"|\2: \1|' || true)
  if [ -n "$left" ]; then
    echo "$(basename "$catalogue"): $(grep -c . <<<"$left") text(s) to translate or take out:" >&2
    echo "$left" >&2
    status=1
  else
    echo "$(basename "$catalogue"): $(grep -c '<source>' "$copy") texts, every one translated"
  fi
done
exit $status
