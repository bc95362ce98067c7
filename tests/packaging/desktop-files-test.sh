#!/usr/bin/env bash
# What a distribution checks first, on the files the game installs: the desktop entry and the
# store metadata pass their validators, they name the same application and an icon that
# exists, the metadata's screenshots are the ones in the source tree, and the man page
# describes every flag that --help lists.
#   desktop-files-test.sh SOURCE_DIR GAME
set -euo pipefail
source_dir=$1
game=$2
packaging="$source_dir/packaging"
id=net.gassystreet.GassyStreet
fail() { echo "desktop-files-test: $*" >&2; exit 1; }

desktop-file-validate "$packaging/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$packaging/$id.metainfo.xml" ||
  fail "the metainfo is not valid"

grep -qx "Icon=$id" "$packaging/$id.desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=gassy-street" "$packaging/$id.desktop" || fail "the desktop entry starts another program"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$packaging/$id.metainfo.xml" ||
  fail "the metainfo launches another desktop entry"
for size in 16 32 48 64 128 256; do
  [[ -s "$packaging/icons/hicolor/${size}x${size}/apps/$id.png" ]] || fail "no ${size}px icon"
done

# Each screenshot the metainfo shows is one the game drew (tools/screenshots/).
shots=$(grep -o 'screenshots/[a-z-]*\.png' "$packaging/$id.metainfo.xml")
[[ -n "$shots" ]] || fail "the metainfo shows no screenshot"
for shot in $shots; do
  [[ -s "$packaging/$shot" ]] || fail "the metainfo shows $shot, which is not in packaging/"
done

# Every flag of --help, in the man page (whose dashes are written \-).
manual=$(sed 's/\\-/-/g' "$packaging/gassy-street.6")
flags=$("$game" --help | grep -oE '^  --[a-z-]+' | sed 's/^ *//')
[[ -n "$flags" ]] || fail "--help lists no flag"
for flag in $flags; do
  grep -qE -- "^\.B[IR]? $flag( |$)" <<<"$manual" || fail "the man page does not describe $flag"
done
echo "desktop-files-test: the desktop entry, metainfo, icons and man page hold"
