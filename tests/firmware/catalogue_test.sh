#!/usr/bin/env bash
# Every text the core marks for its catalogue has a translation in each po/ catalogue, the
# same places ("{file}") as its English, and no catalogue keeps a text the sources dropped:
# xgettext reads the sources again, msgmerge lays each catalogue over them, and what is left
# untranslated, fuzzy, obsolete or with other places is named and fails the test.
# Usage: catalogue_test.sh PYTHON SOURCE-FOLDER... -- CATALOGUE.po...   (PYTHON: one with
# Debian's polib, which tests/support/catalogue.py reads the catalogues with)
set -euo pipefail
python=$1
shift
support=$(cd "$(dirname "$0")/../support" && pwd)
sources=()
while [ "$1" != -- ]; do sources+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find "${sources[@]}" -name '*.cpp' | LC_ALL=C sort > "$work/files"
xgettext --from-code=UTF-8 -C --keyword=Tr --keyword=N_ --keyword=TrIn:1c,2 --keyword=TrPlural:2,3 --no-location \
         --omit-header -f "$work/files" -o "$work/texts.pot"
status=0
for catalogue in "$@"; do
  name=$(basename "$catalogue")
  msgmerge --quiet --no-fuzzy-matching --no-wrap "$catalogue" "$work/texts.pot" -o "$work/$name"
  if "$python" "$support/catalogue.py" check "$work/$name"; then
    echo "$name: $(msgfmt --statistics -o /dev/null "$work/$name" 2>&1)"
  else
    status=1
  fi
done
exit $status
