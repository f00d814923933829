#!/usr/bin/env bash
# The window in a made-up language whose every text is the English one bracketed and a third
# longer ("[Open~~]"): any text shown without brackets does not come from the catalogue, and
# any caption cut short shows where the layout leaves no room for a longer language.
# The core's words (the bios captions, a box's details) take part in the same language.
# Usage: pseudo_language_test.sh LRELEASE CATALOGUE.ts CATALOGUE.po WINDOW-TEST [ARGUMENT...]
set -euo pipefail
lrelease=$1 catalogue=$2 core=$3
shift 3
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
python3 - "$core" "$work/pseudo.po" <<'PYTHON'
import re, sys
blocks = open(sys.argv[1], encoding="utf-8").read().split("\n\n")
def pseudo(source):
    return "[" + source + "~" * ((len(source) + 2) // 3) + "]"
out = [blocks[0]]
for block in blocks[1:]:
    ids = dict(re.findall(r'^(msgid|msgid_plural) "(.*)"$', block, re.M))
    if not ids or "msgctxt" in block:  # the separator of thousands stays a separator
        out.append(block)
        continue
    lines = [line for line in block.split("\n") if not line.startswith("msgstr")]
    if "msgid_plural" in ids:
        lines += ['msgstr[0] "%s"' % pseudo(ids["msgid"]), 'msgstr[1] "%s"' % pseudo(ids["msgid_plural"])]
    else:
        lines += ['msgstr "%s"' % pseudo(ids["msgid"])]
    out.append("\n".join(lines))
open(sys.argv[2], "w", encoding="utf-8").write("\n\n".join(out))
PYTHON
"$lrelease" -silent "$work/pseudo.ts" -qm "$work/pseudo.qm"
msgfmt -o "$work/pseudo.mo" "$work/pseudo.po"
FLASHWRIGHT_PSEUDO_CATALOGUE="$work/pseudo.qm" FLASHWRIGHT_PSEUDO_CORE_CATALOGUE="$work/pseudo.mo" "$@"
