#!/usr/bin/env bash
# Draws the game's icon from its source art (packaging/icons/gassy-street.svg) at every size
# the desktop, the package and the browser build use, and the window icon the game shows.
# Run after changing the art and commit what it writes:
#   packaging/icons/hicolor/<N>x<N>/apps/<app id>.png, content/WindowIcon.bmp
#   tools/icons/make-icons.sh [OUT]    (default: the source tree; the test writes elsewhere)
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v rsvg-convert >/dev/null || { echo "make-icons: needs rsvg-convert (librsvg2-bin)" >&2; exit 1; }
out=${1:-.}
id=net.gassystreet.GassyStreet
art=packaging/icons/gassy-street.svg
for size in 16 24 32 48 64 128 192 256 512; do
  dir=$out/packaging/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert -w "$size" -h "$size" "$art" -o "$dir/$id.png"
done
mkdir -p "$out/content"
python3 tools/icons/png-to-bmp.py "$out/packaging/icons/hicolor/64x64/apps/$id.png" "$out/content/WindowIcon.bmp"
