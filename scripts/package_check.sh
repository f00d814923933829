#!/usr/bin/env bash
# Builds the two packages and checks dist/SHA256SUMS, has lintian judge them (an error
# fails), installs them with apt, runs what they installed, finds the manual pages and the
# metadata in each language as man and a software centre do, removes them and checks that
# nothing of them is left under /usr.
# Needs root (CI runs as root).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/package.sh
# Every file of dist/ is listed in SHA256SUMS, and each checks out.
listed=$(cut -d' ' -f3- dist/SHA256SUMS | LC_ALL=C sort | tr '\n' ' ')
held=$(cd dist && find . -maxdepth 1 -type f ! -name 'SHA256SUMS*' -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$held" ] || { echo "dist/SHA256SUMS lists $listed; dist/ holds $held" >&2; exit 1; }
(cd dist && sha256sum --check --quiet SHA256SUMS)
# Warnings are shown; errors fail. lintian refuses to run as root without being told.
lintian --allow-root --fail-on error --info dist/flashwright-cli_*.deb dist/flashwright_*.deb
# What the window recommends (Qt's words, a face for CJK letters) is Debian's to install.
for recommended in $(dpkg-deb -f dist/flashwright_*.deb Recommends | tr -d ' ' | tr ',' ' '); do
  apt-cache show "$recommended" > /dev/null 2>&1 || { echo "the window recommends $recommended, which Debian does not have"; exit 1; }
done
export DEBIAN_FRONTEND=noninteractive
apt_get install -y --no-install-recommends ./dist/flashwright-cli_*.deb ./dist/flashwright_*.deb
files=$(dpkg -L flashwright-cli flashwright | grep '^/usr/' | while read -r path; do [ -d "$path" ] || echo "$path"; done)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flashwright-cli --version
head -c 4000 /dev/urandom > "$work/game.gxb"
flashwright-cli link "$work/game.gxb" --bios "$(command -v flashwright-cli)" -o "$work/x.bin" 2>/dev/null && exit 1
head -c 32768 /dev/urandom > "$work/bios.bin"
flashwright-cli link "$work/game.gxb" --bios "$work/bios.bin" -o "$work/fw.bin"
flashwright-cli info "$work/fw.bin"
flashwright-cli info "$work/fw.bin" --json | grep -q '"relinks_identically": true'

# In each language, man finds both pages of that language, and the software centre's library
# reads the metadata's own summary of that language.
id=example.flashwright.Flashwright
for language in $(cat build/share/desktop-catalogues/LINGUAS); do
  for page in flashwright flashwright-cli; do
    found=$(man -L "$language" -w "$page")
    [ "$found" = "/usr/share/man/$language/man1/$page.1.gz" ] || { echo "man -L $language $page finds $found"; exit 1; }
  done
  summary=$(python3 -c 'import sys, xml.etree.ElementTree as ET
lang = "{http://www.w3.org/XML/1998/namespace}lang"
summaries = [s.text for s in ET.parse(sys.argv[1]).iter("summary") if s.get(lang) == sys.argv[2]]
sys.exit(f"the metadata has no summary in {sys.argv[2]}") if not summaries else print(summaries[0])' \
            "/usr/share/metainfo/$id.metainfo.xml" "$language")
  shown=$(LANGUAGE=$language LANG=C.UTF-8 appstreamcli get --details --no-cache "$id")
  grep -qF -- "$summary" <<<"$shown" || { echo "appstreamcli does not show the $language summary '$summary'"; exit 1; }
done

# The window starts and stays up until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 flashwright || status=$?
[ "$status" -eq 124 ] || { echo "the installed window did not stay up (exit $status)"; exit 1; }

apt_get remove -y --purge flashwright flashwright-cli
left=0
for path in $files; do
  if [ -e "$path" ]; then echo "left behind: $path"; left=1; fi
done
[ "$left" -eq 0 ]
echo "packages installed, ran and removed cleanly"
