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
def pseudo(source):  # the text as the .po writes it, escapes and all; a line end stays at its end
    core = source[:-2] if source.endswith("\\n") else source
    return "[" + core + "~" * ((len(core) + 2) // 3) + "]" + source[len(core):]
out = [blocks[0]]
for block in blocks[1:]:
    entry, key = {}, None
    for line in block.split("\n"):
        match = re.match(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d\])?) "(.*)"$', line)
        if match:
            key = match.group(1)
            entry[key] = match.group(2)
        elif line.startswith('"') and key:
            entry[key] += line[1:-1]
    if "msgid" not in entry or "msgctxt" in entry:  # the separator of thousands stays a separator
        out.append(block)
        continue
    lines = [line for line in block.split("\n") if line.startswith("#")]
    lines.append('msgid "%s"' % entry["msgid"])
    if "msgid_plural" in entry:
        lines += ['msgid_plural "%s"' % entry["msgid_plural"], 'msgstr[0] "%s"' % pseudo(entry["msgid"]),
                  'msgstr[1] "%s"' % pseudo(entry["msgid_plural"])]
    else:
        lines.append('msgstr "%s"' % pseudo(entry["msgid"]))
    out.append("\n".join(lines))
open(sys.argv[2], "w", encoding="utf-8").write("\n\n".join(out))
PYTHON
"$lrelease" -silent "$work/pseudo.ts" -qm "$work/pseudo.qm"
msgfmt -o "$work/pseudo.mo" "$work/pseudo.po"
FLASHWRIGHT_PSEUDO_CATALOGUE="$work/pseudo.qm" FLASHWRIGHT_PSEUDO_CORE_CATALOGUE="$work/pseudo.mo" "$@"
