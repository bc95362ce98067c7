#!/bin/sh
# Usage: replays-to-same-result.sh GAME WORKDIR [GAME FLAGS...]
# Records the built-in player's game with GAME FLAGS, plays the replay back and passes when
# the playback prints the same result line and books the recorded result (points, coins,
# experience, stars: --replay exits 1 when they differ). Then checks that a replay whose
# claim is one experience point higher is refused.
set -u
game=$1
work=$2
shift 2
mkdir -p "$work"
file="$work/game.replay"
recorded=$("$game" --headless --demo --record "$file" "$@" 2>/dev/null) || {
  echo "recording failed: $recorded"
  exit 1
}
replayed=$("$game" --replay "$file" 2>"$work/replay.log") || {
  echo "replay failed:"
  tail -3 "$work/replay.log"
  exit 1
}
if [ "$recorded" != "$replayed" ]; then
  printf 'recorded: %s\nreplayed: %s\n' "$recorded" "$replayed"
  exit 1
fi
echo "$replayed"
# A forged claim: the same game with one more experience point than it earns.
if grep -q '^result ' "$file"; then
  awk '/^result /{ $5 = $5 + 1 } { print }' "$file" >"$work/forged.replay"
  if "$game" --replay "$work/forged.replay" >/dev/null 2>"$work/forged.log"; then
    echo "a forged result was replayed as if it were true"
    exit 1
  fi
  grep -q "the replay claims" "$work/forged.log" || {
    cat "$work/forged.log"
    exit 1
  }
fi
