#!/usr/bin/env bash
# Brings every catalogue up to date with the sources, for a translator to fill in: the
# window's (share/translations/flashwright_LANGUAGE.ts, Qt Linguist's lupdate) and the
# core's (po/LANGUAGE.po, GNU gettext's xgettext and msgmerge, with the sources' TRANSLATORS:
# notes and the file each text is in). New texts come in untranslated, texts the sources
# dropped go out. The languages are those whose catalogues are there, as the build finds them.
# With a language code ("de", "pt_BR"), makes that language's two catalogues first: the .po's
# header (its Language, UTF-8, and the Plural-Forms of its row) from po/plural-forms.tsv, the
# languages of gettext's manual. Then the catalogues of the desktop entry, the AppStream
# metadata and the manual pages, which start from that header (scripts/share_catalogues.sh).
# The tests window_catalogues, core_catalogues and share_catalogues fail until each is
# complete.   bash scripts/translations.sh [LANGUAGE]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages

# The table's row for a code, or for its language alone ("fr_CA" -> "fr"): code, name, rule.
row() {
  awk -F'\t' -v code="$1" -v alone="${1%%[_@]*}" '
    /^#/ { next }
    $1 == code { print; found = 1; exit }
    $1 == alone && !fallback { fallback = $0 }
    END { if (!found && fallback) print fallback }' po/plural-forms.tsv
}
# A new po/CODE.po: no text yet, its header from the table; msgmerge below brings the texts.
new_catalogue() {
  local code=$1 line name rule
  line=$(row "$code")
  if [ -z "$line" ]; then
    echo "translations.sh: po/plural-forms.tsv has no row for '$code' nor its language; add the row" \
         "(code, name, the Plural-Forms of gettext's manual) or give a code gettext knows" >&2
    exit 2
  fi
  name=$(cut -f2 <<<"$line")
  rule=$(cut -f3 <<<"$line")
  cat > "po/$code.po" <<EOF
# $name translations of the words of Flashwright's core and command line.
msgid ""
msgstr ""
"Project-Id-Version: Flashwright 2\\n"
"Report-Msgid-Bugs-To: \\n"
"PO-Revision-Date: $(date -u '+%Y-%m-%d %H:%M+0000')\\n"
"Last-Translator: The Flashwright developers <team@flashwright.example>\\n"
"Language-Team: $name\\n"
"Language: $code\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"Plural-Forms: $rule\\n"
EOF
}

if [ $# -gt 0 ]; then
  if [[ ! $1 =~ ^[a-z]{2,3}(_[A-Z]{2})?(@[a-z]+)?$ ]]; then
    echo "translations.sh: '$1' is not a language code as gettext writes one (de, pt_BR, sr@latin)" >&2
    exit 2
  fi
  if [[ $1 == en || $1 == en_* ]]; then
    echo "translations.sh: English is the language the sources are written in, and needs no catalogue" >&2
    exit 2
  fi
fi
languages=$( { find po -maxdepth 1 -name '*.po' -printf '%f\n' | sed 's/\.po$//'
               find share/translations -maxdepth 1 -name 'flashwright_*.ts' -printf '%f\n' |
                 sed 's/^flashwright_//; s/\.ts$//'
               [ $# -eq 0 ] || echo "$1"; } | LC_ALL=C sort -u)
for language in $languages; do
  [ -f "po/$language.po" ] || new_catalogue "$language"
done

pot=$(mktemp)
trap 'rm -f "$pot"' EXIT
find src/language src/unitbios src/firmware src/info src/emulator src/cli -name '*.cpp' | LC_ALL=C sort |
  xargs xgettext --from-code=UTF-8 -C --keyword=Tr --keyword=N_ --keyword=TrIn:1c,2 --keyword=TrPlural:2,3 \
                 --add-comments=TRANSLATORS: --add-location=file --package-name=Flashwright -o "$pot"
sed -i 's/charset=CHARSET/charset=UTF-8/' "$pot"
for language in $languages; do
  /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -source-language en -target-language "$language" \
    src/window -ts "share/translations/flashwright_$language.ts"
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$language.po" "$pot"
  msgattrib --no-obsolete -o "po/$language.po" "po/$language.po"
  echo "$language: share/translations/flashwright_$language.ts and po/$language.po"
done
bash scripts/share_catalogues.sh $languages
