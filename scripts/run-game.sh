#!/usr/bin/env bash
# Starts the game in a window, or the headless demo when there is no display.
set -euo pipefail
game=$1
shift || true
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
fi
echo "run-game: no display found; running the headless demo instead"
exec "$game" --headless --demo "$@"
