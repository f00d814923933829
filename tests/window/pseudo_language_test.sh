#!/usr/bin/env bash
# The window in two made-up languages. The long one has every text the English one bracketed and
# a third longer ("[Open~~]"); the wide one every text the English one in full-width letters,
# each as wide as a letter of Han, in full-width brackets ("【Ｏｐｅｎ】"), drawn in a face of
# taller lines than the window's own. Any text shown without its brackets does not come from
# the catalogue, and any caption cut short shows where the layout leaves no room for a longer or
# a wider language. The core's words (the bios captions, a box's details) take part in the same
# languages.
# Usage: pseudo_language_test.sh PYTHON LRELEASE CATALOGUE.ts CATALOGUE.po WINDOW-TEST [ARGUMENT...]
# (PYTHON: one with Debian's polib, which tests/support/catalogue.py reads the .po with)
set -euo pipefail
python=$1 lrelease=$2 catalogue=$3 core=$4
shift 4
support=$(dirname "$0")/../support
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for language in long wide; do
  "$python" - "$support" "$language" "$catalogue" "$work/$language.ts" <<'PYTHON'
import html, re, sys
sys.path.insert(0, sys.argv[1])
import catalogue
language, text = sys.argv[2], open(sys.argv[3], encoding="utf-8").read()
def pseudo(source):
    if language == "long":
        return catalogue.pseudo(source)
    return html.escape(catalogue.wide(html.unescape(source)), quote=False)
def message(match):
    block = match.group(0)
    source = re.search(r"<source>(.*?)</source>", block, re.S).group(1)
    if "<numerusform>" in block:
        return re.sub(r"<numerusform>.*?</numerusform>", lambda _: "<numerusform>%s</numerusform>" % pseudo(source), block, flags=re.S)
    return re.sub(r"<translation[^>]*>.*?</translation>", lambda _: "<translation>%s</translation>" % pseudo(source), block, flags=re.S)
open(sys.argv[4], "w", encoding="utf-8").write(re.sub(r"<message[^>]*>.*?</message>", message, text, flags=re.S))
PYTHON
  "$python" "$support/catalogue.py" "$([ $language = long ] && echo pseudo || echo wide)" "$core" "$work/$language.po"
  "$lrelease" -silent "$work/$language.ts" -qm "$work/$language.qm"
  msgfmt -o "$work/$language.mo" "$work/$language.po"
  marks="[]"
  [ $language = long ] || marks="【】"
  echo "The window in the $language pseudo-language, its texts in $marks"
  FLASHWRIGHT_PSEUDO_CATALOGUE="$work/$language.qm" FLASHWRIGHT_PSEUDO_CORE_CATALOGUE="$work/$language.mo" \
    FLASHWRIGHT_PSEUDO_MARKS="$marks" "$@" || status=1
done
exit $status
