#!/usr/bin/env bash
# Brings every catalogue up to date with the sources, for a translator to fill in: the
# window's (share/translations/flashwright_LANGUAGE.ts, Qt Linguist's lupdate) and the
# core's (po/LANGUAGE.po, GNU gettext's xgettext and msgmerge), of each language whose catalogues
# are there. New texts come in untranslated, texts the sources dropped go out. With a language
# code ("de"), makes that language's two catalogues first. The tests window_catalogues and
# core_catalogues fail until each is complete. Then the catalogues of the desktop entry, the
# AppStream metadata and the manual pages (scripts/share_catalogues.sh; the test share_catalogues).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing_packages
# The languages whose catalogues are there, as the build finds them.
languages=$(find po -maxdepth 1 -name '*.po' -printf '%f\n' | sed 's/\.po$//' | LC_ALL=C sort)
if [ $# -gt 0 ]; then
  languages="$languages $1"
  [ -f "po/$1.po" ] || msginit --no-translator --locale="$1" --input=/dev/null --output-file="po/$1.po" 2> /dev/null ||
    printf 'msgid ""\nmsgstr ""\n"Language: %s\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n' "$1" > "po/$1.po"
fi
pot=$(mktemp)
trap 'rm -f "$pot"' EXIT
find src/language src/unitbios src/firmware src/info src/emulator src/cli -name '*.cpp' | LC_ALL=C sort |
  xargs xgettext --from-code=UTF-8 -C --keyword=Tr --keyword=N_ --keyword=TrIn:1c,2 --keyword=TrPlural:2,3 \
                 --no-location --package-name=Flashwright -o "$pot"
sed -i 's/charset=CHARSET/charset=UTF-8/' "$pot"
for language in $languages; do
  /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -source-language en -target-language "$language" \
    src/window -ts "share/translations/flashwright_$language.ts"
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$language.po" "$pot"
  msgattrib --no-obsolete -o "po/$language.po" "po/$language.po"
  echo "$language: share/translations/flashwright_$language.ts and po/$language.po"
done
bash scripts/share_catalogues.sh $languages
