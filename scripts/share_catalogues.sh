#!/usr/bin/env bash
# Brings the catalogues of what a desktop shows outside the programs up to date with their
# English sources, for a translator to fill in: po/desktop/LANGUAGE.po, the menu entry's and the
# AppStream metadata's texts (share/*.desktop and share/*.metainfo.xml, read by GNU gettext's
# xgettext), and po/man/LANGUAGE.po, the manual pages' (share/man/*.1, read by po4a). New texts
# come in untranslated, changed ones fuzzy beside their old translation, dropped ones go out;
# a catalogue that is missing starts with the header of the language's po/LANGUAGE.po.
#   share_catalogues.sh LANGUAGE...                 (scripts/translations.sh runs it)
#   share_catalogues.sh --into FOLDER LANGUAGE...   updates copies in FOLDER/desktop and
#                                                   FOLDER/man instead, dropped texts kept as
#                                                   obsolete, for the gate to judge
set -euo pipefail
cd "$(dirname "$0")/.."
into=""
if [ "${1:-}" = --into ]; then
  into=$2
  shift 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=${into:-po}
mkdir -p "$folder/desktop" "$folder/man"

xgettext --from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file --package-name=Flashwright \
         --msgid-bugs-address=team@flashwright.example -o "$work/desktop.pot" share/*.desktop share/*.metainfo.xml
for language in "$@"; do
  for part in desktop man; do
    catalogue="$folder/$part/$language.po"
    if [ -n "$into" ] && [ -f "po/$part/$language.po" ]; then cp "po/$part/$language.po" "$catalogue"; fi
    [ -f "$catalogue" ] && continue
    # A new catalogue: the language's own header (charset, Language, Plural-Forms), no texts yet.
    case $part in
      desktop) title="Flashwright's menu entry and AppStream metadata" ;;
      man) title="Flashwright's manual pages" ;;
    esac
    { echo "# $title, in the language this header names."
      msggrep --force-po -v -K -E -e . "po/$language.po" | sed '/^#/d'; } > "$catalogue"
  done
  msgmerge --quiet --update --backup=none "$folder/desktop/$language.po" "$work/desktop.pot"
done
[ $# -eq 0 ] || po4a --quiet --no-translations --variable languages="$*" --variable po="$folder/man" \
                     --variable pot="$work/man.pot" share/man/po4a.cfg
[ -n "$into" ] && exit 0
for language in "$@"; do
  for part in desktop man; do
    msgattrib --no-obsolete -o "$folder/$part/$language.po" "$folder/$part/$language.po"
  done
  echo "$language: po/desktop/$language.po and po/man/$language.po"
done
