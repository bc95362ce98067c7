#!/bin/sh
# Usage: refused-replay.sh GAME WORKDIR SED-EDIT PATTERN
# Records a short game, changes its replay with SED-EDIT and passes when --replay exits 2
# with exactly one error line, matching PATTERN, and no result line (log lines aside).
set -u
game=$1
work=$2
edit=$3
pattern=$4
mkdir -p "$work"
"$game" --headless --demo --seed 3 --frames 120 --record "$work/game.replay" >/dev/null 2>&1
sed "$edit" "$work/game.replay" >"$work/changed.replay"
out=$("$game" --replay "$work/changed.replay" 2>&1)
rc=$?
errors=$(printf '%s\n' "$out" | grep -v '^\[info\]')
if [ "$rc" -ne 2 ] || [ "$(printf '%s\n' "$errors" | wc -l)" -ne 1 ] ||
   ! printf '%s\n' "$errors" | grep -q -- "$pattern"; then
  printf '%s\n' "$out"
  echo "refused-replay: exit code $rc; expected 2 and one line matching \"$pattern\"" >&2
  exit 1
fi
