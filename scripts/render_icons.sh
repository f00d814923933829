#!/usr/bin/env bash
# Renders the application icon to the PNG sizes of the hicolor theme. Run it after
# changing share/example.flashwright.Flashwright.svg, and commit the PNGs it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages look
id=example.flashwright.Flashwright
for size in 16 24 32 48 64 128 256; do
  mkdir -p "share/icons/${size}"
  rsvg-convert -w "$size" -h "$size" "share/$id.svg" -o "share/icons/${size}/$id.png"
done
# Windows takes its icon from one .ico holding every size, put into the program's resources.
convert $(for size in 16 24 32 48 64 128 256; do echo "share/icons/${size}/$id.png"; done) "share/icons/$id.ico"
