#!/usr/bin/env bash
# CPU and frame rate of the game in a real 1280x720 window under Xvfb:
#   - a record game playing, paused (Escape), and idle on its lose panel once the bar burst;
#   - the main menu, idle after a normal start (splash, then the menu).
# Prints each as a share of one core, paused / lose panel / idle menu against playing, and
# over the 10 s of play measured: the frames shown per second, the 99th percentile of the
# times between them (over every frame, from GS_FRAME_TIMES), the slowest, and the frames
# that came late. The load average while playing is printed with them: figures from a busy
# machine are not comparable. Runs once with the renderer SDL picks and once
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
# Every frame's time since the one before, one a line (GS_FRAME_TIMES).
export DISPLAY=$display SDL_AUDIODRIVER=dummy
unset GS_FRAME_STATS

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Percent of one core used over the next $1 seconds.
cpu() {
  local t0 t1 hz
  hz=$(getconf CLK_TCK)
  t0=$(ticks); sleep "$1"; t1=$(ticks)
  echo $(( (t1 - t0) * 100 / (hz * $1) ))
}
lines() { if [[ -f "$1" ]]; then wc -l <"$1"; else echo 0; fi; }
# Over the frame times in lines $2+1..$3 of file $1: frames per second, the 99th percentile
# (nearest rank: 99 % of the frames came within it), the slowest frame, and the frames that
# missed their 60 Hz beat (over 20 ms) or two of them (over 33 ms).
frames() {
  sed -n "$(( $2 + 1 )),$3p" "$1" | sort -g |
    awk '{ t[NR] = $1; s += $1; if ($1 > 20) late++; if ($1 > 33) stutter++ }
         END {
           if (NR == 0) { print "no frames shown"; exit }
           r = int(NR * 0.99); if (r < NR * 0.99) r++
           printf "%.1f per second; p99 %.1f ms over %d frames, slowest %.1f ms, %d over 20 ms, %d over 33 ms",
                  NR * 1000 / s, t[r], NR, t[NR], late, stutter
         }'
}
share() { echo $(( $1 * 100 / ($2 > 0 ? $2 : 1) )); }
window() { xdotool search --name "Gassy Street" | head -1; }
# A key pressed and let go a moment later, as a player's finger does.
press() {
  local w
  w=$(window)
  xdotool keydown --window "$w" "$1"
  sleep 0.1
  xdotool keyup --window "$w" "$1"
}

# One pass with the renderer of the environment; $1 names it in the report.
measure() {
  local label=$1 log="$data/$1-game.log" menu="$data/$1-menu.log" times="$data/$1-frames.txt"
  local first last playing paused idle shown load
  GS_FRAME_TIMES=$times "$game" --scene RecordGameScene --game-type Record --chapter "$chapter" \
    --seed 1 --size 1280x720 --data-dir "$data/$label" 2>"$log" &
  pid=$!
  sleep 2.5  # the street is built and moving
  first=$(lines "$times")
  playing=$(cpu 10)
  last=$(lines "$times")
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  shown=$(frames "$times" "$first" "$last")
  press Escape
  sleep 1    # the panel slides in
  paused=$(cpu 5)
  press Escape  # resume
  sleep 20   # the bar bursts ~20 s into the game
  idle=$(cpu 5)
  stop_game

  # A normal start on the same profile: the start-up scene, then the main menu, left idle.
  "$game" --seed 1 --size 1280x720 --data-dir "$data/$label" 2>"$menu" &
  pid=$!
  for _ in $(seq 100); do
    grep -qs "main menu's first frame" "$menu" && break
    sleep 0.1
  done
  sleep 3    # its panels have slid in
  local idleMenu
  idleMenu=$(cpu 5)
  stop_game

  echo "$label: $(grep -h "Window renderer: " "$log" | sed "s/.*Window renderer: //")"
  echo "  playing ${playing}%  paused ${paused}%  lose panel ${idle}%  idle main menu ${idleMenu}%  (of one core)"
  echo "  paused/playing $(share "$paused" "$playing")%  lose panel/playing $(share "$idle" "$playing")%  idle menu/playing $(share "$idleMenu" "$playing")%"
  echo "  frames shown while playing: $shown"
  echo "  load average while playing: $load on $(nproc) cores"
  grep -h "main menu.s first frame" "$menu" | sed "s/^\[info\] /  /" || echo "  (the main menu never showed)"
  grep -h -E "vsync|Vsync|Scheduler:" "$log" | sed 's/^\[info\] /  /' || true
}

if [[ -n "${SDL_RENDER_DRIVER:-}" ]]; then
  measure "$SDL_RENDER_DRIVER"
else
  measure default
  SDL_RENDER_DRIVER=software measure software
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
