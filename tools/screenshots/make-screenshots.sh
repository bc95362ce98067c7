#!/usr/bin/env bash
# The store metadata's screenshots, drawn by the game itself (--screenshot) at 1280x720 on a
# fresh profile. Run after a visible change and commit what it writes: packaging/screenshots/.
#   tools/screenshots/make-screenshots.sh [GAME]     (default build/release/gassy-street)
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${1:-build/release/gassy-street}
[[ -x "$game" ]] || { echo "make-screenshots: no $game (make build-game first)" >&2; exit 1; }
out=packaging/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# name, then the flags that bring the game there.
shots=(
  "street|--game-type Record --autoplay --frames 420"
  "main-menu|--scene MainMenuScene --frames 90"
  "levels|--scene ChooseLevelsScene --frames 90"
)
for shot in "${shots[@]}"; do
  name=${shot%%|*}
  # shellcheck disable=SC2086 # the flags are words
  SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 --size 1280x720 --data-dir "$data/$name" \
    ${shot#*|} --screenshot "$out/$name.png" 2>"$data/$name.log" ||
    { cat "$data/$name.log" >&2; exit 1; }
done
echo "make-screenshots: $(ls "$out")"
