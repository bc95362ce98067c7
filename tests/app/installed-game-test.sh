#!/usr/bin/env bash
# Installs the game into a temporary prefix, moves that prefix elsewhere, and plays the
# installed game headless there without any development override: it must find its
# content and fonts next to itself, not in the build or source tree.
#   installed-game-test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
mv "$tmp/prefix" "$tmp/moved"
share="$tmp/moved/share/gassy-street"
game="$tmp/moved/bin/gassy-street"
run() {
  env -u GS_CONTENT_DIR -u GS_FONT_DIR SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$game" --seed 1 --data-dir "$tmp/data" "$@" 2>"$tmp/log"
}
fail() { echo "installed-game-test: $*" >&2; cat "$tmp/log" >&2; exit 1; }
run --headless --frames 120 || fail "the installed game failed"
grep -qF "Content folder: $share/content; fonts: $share/fonts" "$tmp/log" ||
  fail "the installed game did not use its own content and fonts"
! grep -q "\[error\]" "$tmp/log" || fail "the installed game logged errors"
# Drawn with its own fonts: a picture of the street with its texts.
run --headless --game-type Record --frames 30 --screenshot "$tmp/street.png" ||
  fail "the installed game drew no picture"
[[ -s "$tmp/street.png" ]] || fail "no picture"
! grep -q "\[error\]" "$tmp/log" || fail "the installed game logged errors while drawing"
echo "installed-game-test: the game installed in $tmp/moved plays from there"
