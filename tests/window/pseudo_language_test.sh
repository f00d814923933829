#!/usr/bin/env bash
# The window in a made-up language whose every text is the English one bracketed and a third
# longer ("[Open~~]"): any text shown without brackets does not come from the catalogue, and
# any caption cut short shows where the layout leaves no room for a longer language.
# The core's words (the bios captions, a box's details) take part in the same language.
# Usage: pseudo_language_test.sh PYTHON LRELEASE CATALOGUE.ts CATALOGUE.po WINDOW-TEST [ARGUMENT...]
# (PYTHON: one with Debian's polib, which tests/support/catalogue.py reads the .po with)
set -euo pipefail
python=$1 lrelease=$2 catalogue=$3 core=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" - "$catalogue" "$work/pseudo.ts" <<'PYTHON'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
def pseudo(source):
    return "[" + source + "~" * ((len(source) + 2) // 3) + "]"
def message(match):
    block = match.group(0)
    source = re.search(r"<source>(.*?)</source>", block, re.S).group(1)
    if "<numerusform>" in block:
        return re.sub(r"<numerusform>.*?</numerusform>", lambda _: "<numerusform>%s</numerusform>" % pseudo(source), block, flags=re.S)
    return re.sub(r"<translation[^>]*>.*?</translation>", "<translation>%s</translation>" % pseudo(source), block, flags=re.S)
open(sys.argv[2], "w", encoding="utf-8").write(re.sub(r"<message[^>]*>.*?</message>", message, text, flags=re.S))
PYTHON
"$python" "$(dirname "$0")/../support/catalogue.py" pseudo "$core" "$work/pseudo.po"
"$lrelease" -silent "$work/pseudo.ts" -qm "$work/pseudo.qm"
msgfmt -o "$work/pseudo.mo" "$work/pseudo.po"
FLASHWRIGHT_PSEUDO_CATALOGUE="$work/pseudo.qm" FLASHWRIGHT_PSEUDO_CORE_CATALOGUE="$work/pseudo.mo" "$@"
