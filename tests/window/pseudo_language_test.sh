#!/usr/bin/env bash
# The window in a made-up language whose every text is the English one bracketed and a third
# longer ("[Open~~]"): any text shown without brackets does not come from the catalogue, and
# any caption cut short shows where the layout leaves no room for a longer language.
# Usage: pseudo_language_test.sh LRELEASE CATALOGUE.ts WINDOW-TEST [ARGUMENT...]
set -euo pipefail
lrelease=$1 catalogue=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$catalogue" "$work/pseudo.ts" <<'PYTHON'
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
"$lrelease" -silent "$work/pseudo.ts" -qm "$work/pseudo.qm"
FLASHWRIGHT_PSEUDO_CATALOGUE="$work/pseudo.qm" "$@"
