#!/usr/bin/env bash
# Usage: with-database.sh COMMAND [ARGS...]
# Runs COMMAND with GS_SCORES_DATABASE naming a fresh PostgreSQL cluster in a temporary
# folder, then stops the cluster and removes the folder, whatever COMMAND did.
set -euo pipefail
here=$(dirname "$0")
dir=$(mktemp -d "${TMPDIR:-/tmp}/gassy-scores-db.XXXXXX")
cleanup() {
  bash "$here/database.sh" stop "$dir" >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT
GS_SCORES_DATABASE=$(bash "$here/database.sh" start "$dir")
export GS_SCORES_DATABASE
"$@"
