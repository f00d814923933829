#!/usr/bin/env bash
# Every text the core marks for its catalogue has a translation in each po/ catalogue, the
# same places ("{file}") as its English, and no catalogue keeps a text the sources dropped:
# xgettext reads the sources again, msgmerge lays each catalogue over them, and what is left
# untranslated, fuzzy, obsolete or with other places is named and fails the test.
# Usage: catalogue_test.sh SOURCE-FOLDER... -- CATALOGUE.po...
set -euo pipefail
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
  left=$( { msgattrib --untranslated --no-wrap "$work/$name"; msgattrib --only-fuzzy --no-wrap "$work/$name"; } |
          sed -n 's/^msgid "\(..*\)"$/\1/p')
  dropped=$(sed -n 's/^#~ msgid "\(..*\)"$/\1/p' "$work/$name")
  places=$(python3 - "$work/$name" <<'PYTHON'
import re, sys
entry, problems = {}, []
def check(entry):
    ids = [v for k, v in entry.items() if k.startswith("msgid")]
    for key, value in entry.items():
        if key.startswith("msgstr") and value and set(re.findall(r"\{\w+\}", value)) != set(re.findall(r"\{\w+\}", ids[-1])):
            problems.append(ids[0])
key = None
for line in open(sys.argv[1], encoding="utf-8").read().split("\n") + [""]:
    match = re.match(r'^(msgid|msgid_plural|msgstr(?:\[\d\])?) "(.*)"$', line)
    if match:
        key = match.group(1)
        entry[key] = match.group(2)
    elif line.startswith('"') and key:
        entry[key] += line[1:-1]
    elif not line.strip():
        if entry: check(entry)
        entry, key = {}, None
print("\n".join(problems))
PYTHON
)
  if [ -n "$left$dropped$places" ]; then
    [ -z "$left" ] || { echo "$name: to translate:"; echo "$left"; } >&2
    [ -z "$dropped" ] || { echo "$name: no longer in the sources, to take out:"; echo "$dropped"; } >&2
    [ -z "$places" ] || { echo "$name: places that differ from the English:"; echo "$places"; } >&2
    status=1
  else
    echo "$name: $(msgfmt --statistics -o /dev/null "$work/$name" 2>&1)"
  fi
done
exit $status
