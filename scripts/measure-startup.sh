#!/usr/bin/env bash
# Cold start of the headless game to its first frame (whole-process timings by hyperfine)
# and its peak resident memory.
#   scripts/measure-startup.sh [build-dir]        (default build/release)
set -euo pipefail
build=${1:-build/release}
game="$build/gassy-street"
[[ -x "$game" ]] || { echo "measure-startup: no $game (cmake --build $build first)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run="$game --headless --frames 1 --seed 1 --data-dir $data"
$run >/dev/null 2>&1  # creates the profile, so every timed run starts alike
hyperfine --warmup 3 --runs 40 -N "$run"
/usr/bin/time -f "peak RSS %M kB" $run 2>&1 >/dev/null | tail -1
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
