#!/usr/bin/env bash
# Starts the game in a window, or, when there is no display, the headless demo: an
# autoplayed level game that prints one result line (the same --seed gives the same line).
# The demo's log is shown only when it fails.
set -euo pipefail
game=$1
shift || true
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
fi
echo "run-game: no display found; playing the headless demo instead" >&2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$game" --headless --demo "$@" 2>"$log" || status=$?
if [[ $status -ne 0 ]]; then
  cat "$log" >&2
fi
exit $status
