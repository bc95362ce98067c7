#!/usr/bin/env bash
# Cold start of the headless game to its first frame, for the default start (the start-up
# scene) and for a record game opened directly: whole-process timings by hyperfine, the
# peak resident memory of each, and (when valgrind is there) the instructions each runs,
# which the machine's load does not change.
#   scripts/measure-startup.sh [build-dir]        (default build/release)
set -euo pipefail
build=${1:-build/release}
game="$build/gassy-street"
[[ -x "$game" ]] || { echo "measure-startup: no $game (cmake --build $build first)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run="$game --headless --frames 1 --seed 1 --data-dir $data"
starts=("$run" "$run --scene RecordGameScene")
$run >/dev/null 2>&1  # creates the profile, so every timed run starts alike
hyperfine --warmup 3 --runs 40 -N "${starts[@]}"
for start in "${starts[@]}"; do
  name=${start#"$run "}
  [[ "$name" == "$start" ]] && name="default start (SplashScene)"
  echo "$name:"
  /usr/bin/time -f "  peak RSS %M kB" $start 2>&1 >/dev/null | tail -1
  if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file=/dev/null $start 2>&1 >/dev/null |
      sed -n 's/.*Collected : \([0-9]*\)/  instructions to the first frame: \1/p'
  fi
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
