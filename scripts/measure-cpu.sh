#!/usr/bin/env bash
# CPU of the game in a real window under Xvfb: playing a record game, paused (Escape), and
# idle on the lose panel once the bar has burst. Prints each as a share of one core and
# paused / idle against playing.
#   scripts/measure-cpu.sh [build-dir]        (default build/release)
# Environment: SDL_RENDER_DRIVER=software measures the window without a GPU renderer.
set -euo pipefail
build=${1:-build/release}
game="$build/gassy-street"
[[ -x "$game" ]] || { echo "measure-cpu: no $game (cmake --build $build first)" >&2; exit 1; }
display=:$((90 + RANDOM % 100))
data=$(mktemp -d)
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy GS_FRAME_STATS=1
"$game" --game-type Record --seed 1 --size 1280x720 --data-dir "$data" 2>"$data/log" &
pid=$!

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Percent of one core used over the next $1 seconds.
cpu() {
  local t0 t1 hz
  hz=$(getconf CLK_TCK)
  t0=$(ticks); sleep "$1"; t1=$(ticks)
  echo $(( (t1 - t0) * 100 / (hz * $1) ))
}

sleep 2.5  # loading screen gone
playing=$(cpu 5)
window=$(xdotool search --name "Gassy Street" | head -1)
xdotool key --window "$window" Escape
sleep 1    # the panel slides in
paused=$(cpu 5)
xdotool key --window "$window" Escape  # resume; the bar bursts ~20 s into the game
sleep 20
idle=$(cpu 5)
echo "playing ${playing}%  paused ${paused}%  lose panel ${idle}%  (of one core)"
echo "paused/playing $(( paused * 100 / (playing > 0 ? playing : 1) ))%  idle/playing $(( idle * 100 / (playing > 0 ? playing : 1) ))%"
grep -E "renderer|vsync|Vsync|Frames shown" "$data/log" || true
