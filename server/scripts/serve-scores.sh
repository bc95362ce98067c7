#!/usr/bin/env bash
# make serve-scores: builds gassy-scores, starts a PostgreSQL cluster of its own in a
# temporary folder (GS_SCORES_DATA names a folder to keep instead), applies the migrations
# and serves on 127.0.0.1 (GS_SCORES_PORT, default 8017) until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target gassy-scores
data=${GS_SCORES_DATA:-}
keep=1
if [[ -z "$data" ]]; then
  data=$(mktemp -d "${TMPDIR:-/tmp}/gassy-scores.XXXXXX")
  keep=0
fi
cleanup() {
  bash server/scripts/database.sh stop "$data" >/dev/null 2>&1 || true
  [[ $keep -eq 1 ]] || rm -rf "$data"
}
trap cleanup EXIT
GS_SCORES_DATABASE=$(bash server/scripts/database.sh start "$data")
export GS_SCORES_DATABASE
echo "serve-scores: database in $data"
build/release/gassy-scores &
service=$!
trap 'kill -TERM $service 2>/dev/null || true' INT TERM
wait "$service" || true
wait "$service" 2>/dev/null || true
