#!/usr/bin/env bash
# Every text of the desktop entry, the AppStream metadata and the manual pages has a translation
# in each language's po/desktop/LANGUAGE.po and po/man/LANGUAGE.po, none fuzzy and none kept
# for a text the sources dropped; each keeps what a program or a reader relies on (see
# mismatches below), and follows its language's typography. scripts/share_catalogues.sh lays
# copies of the catalogues over the sources, as scripts/translations.sh would; whatever is left
# is named and fails the test. A catalogue of a language not found fails it too.
# Usage: catalogue_test.sh LANGUAGE...
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalogue in po/desktop/*.po po/man/*.po po/man/*.add; do
  [ -e "$catalogue" ] || continue
  language=$(basename "${catalogue%.*}")
  [[ " $* " == *" $language "* ]] ||
    { echo "$catalogue: no such language is found (po/$language.po is missing); remove it or add the language" >&2; status=1; }
done
bash scripts/share_catalogues.sh --into "$work" "$@"

# ids FILE: each message's msgid, the header's (empty) first, each ended by a zero byte; the
# translations in the same order are msgexec's own "0".
ids() { msgexec -i "$1" sh -c 'printf "%s\0" "$MSGEXEC_MSGID"'; }
for language; do
  for part in desktop man; do
    catalogue="$work/$part/$language.po"
    name="po/$part/$language.po"
    msgfmt --check -o /dev/null "$catalogue" || status=1
    msgattrib --force-po --untranslated "$catalogue" -o "$work/untranslated.po"
    msgattrib --force-po --only-fuzzy "$catalogue" -o "$work/fuzzy.po"
    msgattrib --force-po --only-obsolete --clear-obsolete "$catalogue" -o "$work/obsolete.po"
    msgattrib --force-po --translated --no-fuzzy --no-obsolete "$catalogue" -o "$work/done.po"
    ids "$work/untranslated.po" > "$work/untranslated"
    ids "$work/fuzzy.po" > "$work/fuzzy"
    ids "$work/obsolete.po" > "$work/obsolete"
    ids "$work/done.po" > "$work/ids"
    msgexec -i "$work/done.po" 0 > "$work/strs"
    python3 - "$name" "$language" "$work" <<'PYTHON' || status=1
import re, sys
name, language, work = sys.argv[1:]
def texts(file):
    return open(f"{work}/{file}", encoding="utf-8").read().split("\0")[1:-1]
problems = []
def report(heading, entries):
    if entries:
        problems.append(f"{name}: {heading}:")
        problems.extend("  " + entry.split("\n")[0] for entry in entries)
report("to translate", texts("untranslated"))
report("fuzzy, to check", texts("fuzzy"))
report("no longer in the sources, to take out", texts("obsolete"))

# What a translation keeps of its English: po4a's markup (B<...>, I<...>) and groff's escapes
# (\*[version], \e); the bold words that are names a program or a script reads (commands,
# options, JSON fields and outcomes, all in lower case); options named in the text; places
# such as {name}; the metadata's inline tags; its line breaks and the spaces at its ends; a
# keyword list's form; a page's NAME line, which mandb reads.
def bag(pattern, text):
    return sorted(re.findall(pattern, text))
checks = [
    ("markup", lambda t: bag(r"[BIRE]<", t)),
    ("escapes", lambda t: bag(r"\\(?:\*\[[^]]*\]|\*\(..|\[[^]]*\]|\(..|e)", t)),
    ("names in bold", lambda t: bag(r"B<([-a-z0-9_ ,.+|]+)>", t)),
    ("options", lambda t: sorted(set(re.findall(r"(?<![\w-])--?[a-z][a-z0-9-]*", t)))),
    ("places", lambda t: bag(r"\{\w+\}", t)),
    ("tags", lambda t: bag(r"</?\w+>", re.sub(r"[BIRE]<", "", t))),
    ("line breaks", lambda t: t.count("\n")),
    ("spaces at the ends", lambda t: (re.match(r"\s*", t).group(), re.search(r"\s*$", t).group())),
]
keyword_list = re.compile(r"^[^;\s]+(;[^;\s]+)*;$")
# Each language's typography: what its translations must not hold.
typography = {
    "fr": [(r" [:;!?»]", "a plain space before : ; ! ? or », where French puts a no-break space"),
           (r"« ", "a plain space after «, where French puts a no-break space"),
           (r"\w[;!?](?=\s|$)", "no space before ; ! or ?, where French puts a narrow no-break space")],
}
for msgid, msgstr in zip(texts("ids"), texts("strs")):
    first = msgid.split("\n")[0]
    for what, take in checks:
        if take(msgid) != take(msgstr):
            problems.append(f"{name}: {what} differ from the English: {first}")
    if keyword_list.match(msgid) and not keyword_list.match(msgstr.replace(" ", "")):
        problems.append(f"{name}: not a list of words each ended by a semicolon: {first}")
    named = re.match(r"[a-z][a-z-]* - ", msgid)
    if named and not msgstr.startswith(named.group()):
        problems.append(f"{name}: a NAME line must begin '{named.group()}': {first}")
    for pattern, why in typography.get(language, []):
        if not keyword_list.match(msgid) and re.search(pattern, msgstr):
            problems.append(f"{name}: {why}: {msgstr.splitlines()[0] if msgstr.strip() else msgstr}")
if problems:
    print("\n".join(problems), file=sys.stderr)
    sys.exit(1)
print(f"{name}: {len(texts('ids'))} texts translated")
PYTHON
  done
done
exit $status
