#!/bin/sh
# Cold start of a normal launch, headless, release build: the time from launch to the first
# frame the main menu draws, as the game reports it. Five runs on a fresh data folder each;
# prints every run and the median.
#   scripts/measure-menu-startup.sh [path/to/gassy-street]
set -eu
game=${1:-build/release/gassy-street}
[ -x "$game" ] || { echo "no game at $game (cmake --preset release && cmake --build build/release)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for run in 1 2 3 4 5; do
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless --frames 200 --seed 1 \
    --data-dir "$tmp/data$run" 2>&1 |
    sed -n 's/.*first frame drawn \([0-9]*\) ms.*/\1/p'
done | sort -n | awk '{ v[NR] = $1; printf "run: %s ms\n", $1 } END { printf "median: %s ms\n", v[int((NR + 1) / 2)] }'
