#!/usr/bin/env bash
# The installer's words of each language the programs speak, checked where a translator works:
# each language has its file (FOLDER/CODE.nsh), which names its language once and gives every
# text that en.nsh gives, in that language, each with the same places to fill in ($INSTDIR,
# ${TITLE}, ...), and nothing more. makensis refuses the same faults when it builds the
# installer; this says so on Linux too, naming the language and the text.
# Usage: installer_words_test.sh FOLDER LANGUAGE...
set -uo pipefail
folder=$1
shift
failed=0
say() { echo "installer words: $*" >&2; failed=1; }
texts() {  # texts FILE: each text's name, TAB, its places, one a line, in order of the names
  sed -n 's/^LangString \([A-Za-z]*\) \${LANG_[A-Z]*} "\(.*\)"$/\1\t\2/p' "$1" | LC_ALL=C sort | while IFS=$'\t' read -r name text; do
    printf '%s\t%s\n' "$name" "$(grep -o '\$([^)]*)\|\${[^}]*}\|\$[A-Za-z]\+' <<< "$text" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')"
  done
}
english=$(texts "$folder/en.nsh")
[ -n "$english" ] || { echo "installer words: $folder/en.nsh gives no text" >&2; exit 1; }
for language in "$@"; do
  file=$folder/$language.nsh
  if [ ! -f "$file" ]; then
    say "the installer has no words in the language '$language': write $file (en.nsh says how)"
    continue
  fi
  names=$(sed -n 's/^!insertmacro MUI_LANGUAGE "\(.*\)"$/\1/p' "$file")
  [ "$(wc -l <<< "$names")" -eq 1 ] && [ -n "$names" ] ||
    { say "$file names its language $(wc -l <<< "$names") times, not once"; continue; }
  upper=$(tr 'a-z' 'A-Z' <<< "$names")
  wrong=$(grep '^LangString' "$file" | grep -v "\${LANG_$upper} " | cut -d' ' -f2 | tr '\n' ' ' | sed 's/ $//')
  [ -z "$wrong" ] || say "$file gives $wrong outside \${LANG_$upper}"
  empty=$(grep '^LangString [A-Za-z]* \${LANG_[A-Z]*} ""$' "$file" | cut -d' ' -f2 | tr '\n' ' ' | sed 's/ $//')
  [ -z "$empty" ] || say "$file leaves $empty empty"
  while IFS= read -r difference; do
    say "$language: ${difference}"
  done < <(diff <(echo "$english") <(texts "$file") | sed -n 's/^< \([^\t]*\)\t\(.*\)/English has "\1" with the places \2/p; s/^> \([^\t]*\)\t\(.*\)/its "\1" has the places \2/p')
done
exit "$failed"
