#!/usr/bin/env bash
# Usage: load.sh [GAMES] [CLIENTS]   (make load-scores GAMES=2000 CLIENTS=64)
# The bounded load run: records GAMES short games with the game's built-in human-like player
# (level and record games of every location, in parallel), starts a database and the
# service of their own, sends them all (every tenth twice) with board reads from CLIENTS
# clients, prints the figures and checks that every accepted game was credited once.
set -euo pipefail
cd "$(dirname "$0")/../.."
games=${1:-2000}
clients=${2:-64}
workers=${GS_SCORES_WORKERS:-6}
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release --target gassy-street gassy-scores gassy-scores-load >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/gassy-scores-load.XXXXXX")
service=
cleanup() {
  [[ -z "$service" ]] || kill "$service" 2>/dev/null || true
  [[ -z "$service" ]] || wait "$service" 2>/dev/null || true
  bash server/scripts/database.sh stop "$work/db" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
# The cluster runs as the postgres user when this runs as root: it must reach its folder.
chmod 711 "$work"
mkdir -p "$work/replays"
echo "load: recording $games games"
seq 1 "$games" | xargs -P 6 -I{} sh -c '
  n={}; chapter=$((n % 5)); type=Levels; [ $((n % 3)) -eq 0 ] && type=Record
  '"$build"'/gassy-street --headless --demo --player human --game-type $type \
    --chapter $chapter --seed $n --record '"$work"'/replays/$n.replay >/dev/null 2>&1'
# A game with no result within the demo's 20 minutes has nothing to claim: not sent.
unfinished=$(grep -L '^result ' "$work"/replays/*.replay || true)
if [[ -n "$unfinished" ]]; then
  echo "load: $(echo "$unfinished" | wc -l) games without a result are left out"
  rm -f $unfinished
fi
database=$(bash server/scripts/database.sh start "$work/db")
# The per-player limit is for people; this run sends a player's games back to back.
GS_SCORES_DATABASE="$database" GS_SCORES_PORT=8018 GS_SCORES_MIN_INTERVAL_MS=0 \
  GS_SCORES_WORKERS="$workers" GS_SCORES_HTTP_THREADS=$((clients + 8)) \
  GS_SCORES_DB_CONNECTIONS=16 "$build/gassy-scores" >"$work/service.log" 2>&1 &
service=$!
for _ in $(seq 1 100); do grep -q listening "$work/service.log" && break; sleep 0.1; done
"$build/gassy-scores-load" --port 8018 --replays "$work/replays" --clients "$clients" \
  --workers "$workers"
