#!/usr/bin/env bash
# CPU and frame rate of the game in a real 1280x720 window under Xvfb:
#   - a record game playing, paused (Escape), and idle on its lose panel once the bar burst;
#   - the main menu, idle after a normal start (splash, then the menu).
# Prints each as a share of one core, paused / lose panel / idle menu against playing, and
# the frames shown per second while playing. Runs once with the renderer SDL picks and once
# with SDL_RENDER_DRIVER=software (drawing without a GPU); with SDL_RENDER_DRIVER set, only
# with that renderer.
# The record game is that of the location (chapter) given, New York's by default; "all" runs
# every location in turn.
#   scripts/measure-cpu.sh [build-dir] [chapter|all]     (default build/release 0)
set -euo pipefail
build=${1:-build/release}
chapter=${2:-0}
if [[ "$chapter" == all ]]; then
  for c in 0 1 2 3 4; do
    echo "== chapter $c"
    bash "$0" "$build" "$c"
  done
  exit 0
fi
game="$build/gassy-street"
[[ -x "$game" ]] || { echo "measure-cpu: no $game (cmake --build $build first)" >&2; exit 1; }
display=:$((90 + RANDOM % 100))
data=$(mktemp -d)
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=
stop_game() {
  [[ -n "$pid" ]] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
  pid=
}
cleanup() {
  stop_game
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
sleep 1
# A line of frames shown every second.
export DISPLAY=$display SDL_AUDIODRIVER=dummy GS_FRAME_STATS=1

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Percent of one core used over the next $1 seconds.
cpu() {
  local t0 t1 hz
  hz=$(getconf CLK_TCK)
  t0=$(ticks); sleep "$1"; t1=$(ticks)
  echo $(( (t1 - t0) * 100 / (hz * $1) ))
}
shown() { grep -c "Frames shown" "$1" || true; }
# Frames per second over the stats lines after the first $2 of log $1.
rate() {
  grep "Frames shown" "$1" | tail -n +"$(( $2 + 1 ))" |
    awk '{ n += $4; s += $6 } END { if (s > 0) printf "%.1f", n / s; else print "?" }'
}
# The worst 99th-percentile frame time and the frames over 33 ms in the same lines.
stutter() {
  grep "Frames shown" "$1" | tail -n +"$(( $2 + 1 ))" |
    awk '{ for (i = 1; i <= NF; ++i) { if ($i == "p99" && $(i + 1) > p) p = $(i + 1); if ($i == "over") n += $(i - 1) } }
         END { printf "p99 %.1f ms (worst second), %d frames over 33 ms", p, n }'
}
share() { echo $(( $1 * 100 / ($2 > 0 ? $2 : 1) )); }
window() { xdotool search --name "Gassy Street" | head -1; }

# One pass with the renderer of the environment; $1 names it in the report.
measure() {
  local label=$1 log="$data/$1-game.log" menu="$data/$1-menu.log" before playing paused idle fps
  "$game" --scene RecordGameScene --game-type Record --chapter "$chapter" --seed 1 --size 1280x720 \
    --data-dir "$data/$label" 2>"$log" &
  pid=$!
  sleep 2.5  # the street is built and moving
  before=$(shown "$log")
  playing=$(cpu 5)
  fps=$(rate "$log" "$before")
  jitter=$(stutter "$log" "$before")
  xdotool key --window "$(window)" Escape
  sleep 1    # the panel slides in
  paused=$(cpu 5)
  xdotool key --window "$(window)" Escape  # resume; the bar bursts ~20 s into the game
  sleep 20
  idle=$(cpu 5)
  stop_game

  # A normal start on the same profile: the start-up scene, then the main menu, left idle.
  "$game" --seed 1 --size 1280x720 --data-dir "$data/$label" 2>"$menu" &
  pid=$!
  for _ in $(seq 100); do
    grep -q "main menu's first frame" "$menu" && break
    sleep 0.1
  done
  sleep 3    # its panels have slid in
  local idleMenu
  idleMenu=$(cpu 5)
  stop_game

  echo "$label: $(grep -h "Window renderer: " "$log" | sed "s/.*Window renderer: //")"
  echo "  playing ${playing}%  paused ${paused}%  lose panel ${idle}%  idle main menu ${idleMenu}%  (of one core)"
  echo "  paused/playing $(share "$paused" "$playing")%  lose panel/playing $(share "$idle" "$playing")%  idle menu/playing $(share "$idleMenu" "$playing")%"
  echo "  frames shown while playing: $fps per second; $jitter"
  grep -h "main menu.s first frame" "$menu" | sed "s/^\[info\] /  /" || echo "  (the main menu never showed)"
  grep -h -E "vsync|Vsync" "$log" | sed 's/^/  /' || true
}

if [[ -n "${SDL_RENDER_DRIVER:-}" ]]; then
  measure "$SDL_RENDER_DRIVER"
else
  measure default
  SDL_RENDER_DRIVER=software measure software
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
