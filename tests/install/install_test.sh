#!/usr/bin/env bash
# Installs the build into a fresh folder and checks the tree against the expected list,
# the desktop entry and the AppStream metadata with their validators and in every language,
# each manual page against every option its program's --help names, and each language's pages
# against the English ones.
#   install_test.sh BUILD_DIR WITH_WINDOW(0|1) [LANGUAGE...]
set -euo pipefail
# The programs' words are read below: in English, whatever the desktop speaks, where no check
# names a language of its own.
export LC_ALL=C.UTF-8
unset LANGUAGE
build=$1
with_window=$2
shift 2
languages=("$@")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

id=example.flashwright.Flashwright
expected=(
  usr/bin/flashwright-cli
  usr/share/doc/flashwright-cli/changelog.gz
  usr/share/doc/flashwright-cli/copyright
  usr/share/man/man1/flashwright-cli.1.gz
)
for language in "${languages[@]}"; do expected+=("usr/share/man/$language/man1/flashwright-cli.1.gz"); done
if [ "$with_window" = 1 ]; then
  expected+=(
    usr/bin/flashwright
    "usr/share/applications/$id.desktop"
    usr/share/doc/flashwright/changelog.gz
    usr/share/doc/flashwright/copyright
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/man/man1/flashwright.1.gz
    "usr/share/metainfo/$id.metainfo.xml"
  )
  for size in 16 24 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
  for language in "${languages[@]}"; do expected+=("usr/share/man/$language/man1/flashwright.1.gz"); done
fi
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  echo "installed tree differs from the expected list:"
  diff <(echo "$wanted") <(echo "$actual") || true
  exit 1
fi

if [ "$with_window" = 1 ]; then
  out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1)
  [ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }
  # The metadata with the tree it describes: the desktop entry it names is there.
  out=$(appstreamcli validate-tree --no-net --no-color "$root/usr" 2>&1) || { echo "$out"; exit 1; }
  if grep -qE '^ *(E|W):' <<<"$out"; then echo "$out"; exit 1; fi
  # A menu and a software centre show each language's own words: every text the entry and the
  # metadata translate is there in each language.
  entry="$root/usr/share/applications/$id.desktop"
  for language in "${languages[@]}"; do
    for key in Name GenericName Comment Keywords; do
      grep -q "^$key\[$language\]=." "$entry" || { echo "$id.desktop has no $key[$language]"; exit 1; }
    done
  done
  python3 - "$root/usr/share/metainfo/$id.metainfo.xml" "${languages[@]}" <<'PYTHON' || exit 1
import collections, sys
import xml.etree.ElementTree as ET
lang = "{http://www.w3.org/XML/1998/namespace}lang"
count = collections.Counter((e.tag, e.get(lang)) for e in ET.parse(sys.argv[1]).iter())
for language in sys.argv[2:]:
    for tag in ("name", "summary", "p", "li", "developer_name", "keyword"):
        if count[(tag, None)] != count[(tag, language)]:
            sys.exit(f"the metadata has {count[(tag, None)]} <{tag}> in English and {count[(tag, language)]} in {language}")
PYTHON

  # The window program answers --help and --version with no display at all, and its manual
  # page names every option its --help does.
  window() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE= LC_ALL=C.UTF-8 "$root/usr/bin/flashwright" "$@"; }
  version=$(window --version)
  [[ $version =~ ^flashwright\ [0-9]+(\.[0-9]+)+$ ]] || { echo "flashwright --version says '$version'"; exit 1; }
  help=$(window --help)
  [[ $help == "Usage: flashwright [FILE...]"* ]] || { echo "flashwright --help says '$help'"; exit 1; }
  # On a French desktop it answers in French, within 80 columns, and says so without a display.
  french() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL LANGUAGE=fr LANG=fr_FR.UTF-8 "$root/usr/bin/flashwright" "$@"; }
  aide=$(french --help)
  [[ $aide == "Utilisation : flashwright [FICHIER...]"* ]] || { echo "flashwright --help in French says '$aide'"; exit 1; }
  [ "$(LC_ALL=C.UTF-8 wc -L <<<"$aide")" -le 80 ] || { echo "flashwright --help in French is wider than 80 columns"; exit 1; }
  status=0
  seul=$(french 2>&1) || status=$?
  [ "$status" = 1 ] && [[ $seul == "flashwright : pas d'écran : DISPLAY n'est pas défini ;"* ]] ||
    { echo "flashwright with no display in French: status $status, '$seul'"; exit 1; }
  # An option it does not know is a usage error in one line; Qt's own are Qt's.
  status=0
  wrong=$(LANGUAGE= LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root" "$root/usr/bin/flashwright" -style fusion --frob 2>&1) || status=$?
  expected="flashwright: unknown option '--frob'; run 'flashwright --help' for the options"
  [ "$status" = 2 ] && [ "$wrong" = "$expected" ] || { echo "flashwright --frob: status $status, '$wrong'"; exit 1; }
  window_page=$(zcat "$root/usr/share/man/man1/flashwright.1.gz" | sed 's/\\-/-/g')
  for option in $(grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[ ,]*//' | sort -u); do
    grep -qF -- "$option" <<<"$window_page" || { echo "flashwright.1 does not mention $option"; exit 1; }
  done
fi

# Every option that a command's --help names is in the manual page: the commands as the
# program's own help lists them, each command's own commands as its help lists them.
cli="$root/usr/bin/flashwright-cli"
page=$(zcat "$root/usr/share/man/man1/flashwright-cli.1.gz" | sed 's/\\-/-/g')
subcommands() { "$cli" $1 --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'; }
commands=("")
for command in $(subcommands ""); do
  commands+=("$command")
  for sub in $(subcommands "$command"); do commands+=("$command $sub"); done
done
[ ${#commands[@]} -gt 7 ] || { echo "flashwright-cli --help lists too few commands: ${commands[*]}"; exit 1; }
missing=0
for command in "${commands[@]}"; do
  for option in $("$cli" $command --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | sed 's/^[ ,]*//' | sort -u); do
    if ! grep -qF -- "$option" <<<"$page"; then
      echo "flashwright-cli.1 does not mention $option (from: flashwright-cli $command --help)"
      missing=1
    fi
  done
done

# Each language's pages render without a warning from groff and name every option of the
# English ones.
for language in "${languages[@]}"; do
  pages=(flashwright-cli)
  [ "$with_window" = 0 ] || pages+=(flashwright)
  for name in "${pages[@]}"; do
    translated="$root/usr/share/man/$language/man1/$name.1.gz"
    # On a UTF-8 terminal, and on a plain ASCII one, where groff lacks more characters, unless
    # the page's script is one an ASCII terminal cannot show at all (Greek, Korean, ...).
    locales=(C.UTF-8)
    text=$(zcat "$translated")
    LC_ALL=C.UTF-8 grep -qP '[\x{0370}-\x{1FFF}\x{2E80}-\x{10FFFF}]' <<<"$text" || locales+=(C)
    for locale in "${locales[@]}"; do
      warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$translated" 2>&1 >/dev/null)
      [ -z "$warnings" ] || { echo "$language/$name.1 under $locale: $warnings"; missing=1; }
    done
    english=$(zcat "$root/usr/share/man/man1/$name.1.gz" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g')
    page=$(zcat "$translated" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g')
    for option in $(grep -oE '(^|[ ,(])--?[a-z][a-z-]*' <<<"$english" | sed 's/^[ ,(]*//' | sort -u); do
      grep -qF -- "$option" <<<"$page" || { echo "$language/$name.1 does not mention $option"; missing=1; }
    done
  done
done
exit $missing
